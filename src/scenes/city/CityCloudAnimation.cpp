/*
 * Moves a cloud in a straight line between two scene points and starts over on arrival. Init picks
 * the picture, the point pair and the direction, places the cloud and stores the target; Update
 * steps towards that target and calls Init again once it is near. Random choices go through Rng,
 * so a stream set from outside steers them all. A second component here logs when its slide view
 * child is selected.
 */
#include "scenes/city/CityCloudAnimation.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/util/RandomSource.h"
#include "foundation/ui/SlideViewChild.h"

void CloudPointPair::Describe(engine::Fields<CloudPointPair>& f) {
    f.Add("FirstPoint", &CloudPointPair::FirstPoint);
    f.Add("SecondPoint", &CloudPointPair::SecondPoint);
}

void CityCloudAnimation::Describe(engine::Fields<CityCloudAnimation>& f) {
    f.Base<engine::Component>();
    f.Add("_cloudSprites", &CityCloudAnimation::_cloudSprites);
    f.Add("_cloudPoint", &CityCloudAnimation::_cloudPoint);
    f.Add("_cloud", &CityCloudAnimation::_cloud);
    f.Add("_flag", &CityCloudAnimation::_flag);
}

// The stream given to SetRandom is borrowed and must outlive its use here; without one, the
// default cosmetic stream serves.
engine::Random& CityCloudAnimation::Rng() { return _random ? *_random : engine::RandomSource::Default().Cosmetic(); }

void CityCloudAnimation::Start() {
    // The first crossing draws no pair: the "last" pair is one past the end.
    randomPairBefore = int(_cloudPoint.size());
    Init();
}

void CityCloudAnimation::Init() {
    engine::Random& rng = Rng();
    randomCloud = rng.Range(0, int(_cloudSprites.size()));
    // The bound check leaves the renderer's sprite alone when the list is empty.
    if (_cloud && randomCloud < int(_cloudSprites.size())) _cloud->SetSprite(_cloudSprites[size_t(randomCloud)].Get());
    const int pairs = int(_cloudPoint.size());
    if (pairs == 0) return;
    // With a single pair there is no other one to draw: it is taken again.
    if (randomPair == randomPairBefore && pairs > 1) {
        while (randomPair == randomPairBefore) randomPair = rng.Range(0, pairs);
    } else if (pairs == 1) {
        randomPair = 0;
    }
    randomPairBefore = randomPair;

    const CloudPointPair& pair = _cloudPoint[size_t(randomPair)];
    const bool backwards = rng.Range(0, 2) == 1;
    engine::Object* from = backwards ? pair.SecondPoint.Get() : pair.FirstPoint.Get();
    engine::Object* to = backwards ? pair.FirstPoint.Get() : pair.SecondPoint.Get();
    // With an end missing, the old target stays. After a finished crossing the cloud is still near
    // it, so the next Update calls Init again and another pair gets its turn.
    if (!from || !to) return;
    glm::vec3 start = from->GetTransform()->Position();
    GetObject()->GetTransform()->SetPosition(start);
    glm::vec3 end = to->GetTransform()->Position();
    oppositePosition = {end.x, end.y};
    if (_flag)
        if (auto* flag = _flag->GetComponent<engine::SpriteRenderer>()) flag->SetFlipX(backwards);
}

void CityCloudAnimation::Update() {
    if (_cloudPoint.empty()) return;
    engine::Transform& t = *GetObject()->GetTransform();
    glm::vec3 p = t.Position();
    glm::vec2 here{p.x, p.y};
    glm::vec2 to = oppositePosition - here;
    const float step = SPEED * float(engine::Time::deltaTime());
    const float distance = glm::length(to);
    // Snapping to the target when the rest is no longer than the step prevents overshoot, and also
    // avoids dividing by zero when the cloud already stands there.
    here = distance <= step ? oppositePosition : here + to / distance * step;
    t.SetPosition({here.x, here.y, 0});
    // Arrival counts from less than one unit away, so a pair whose ends lie closer than that is
    // over after its first update.
    if (glm::length(oppositePosition - here) < 1) Init();
}

// Draws a point in a square and scales it to the radius: (0.3, 0.4) has length 0.5, so radius 10
// gives (6, 8). A draw too near the centre has no usable direction and gives zero.
glm::vec2 CityCloudAnimation::RandomPosition(float radius) {
    engine::Random& rng = Rng();
    glm::vec2 point{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)};
    const float length = glm::length(point);
    if (length < 0.00001f) return {0, 0};
    return point / length * radius;
}

void CloudGroup::Describe(engine::Fields<CloudGroup>& f) { f.Base<engine::Component>(); }

void CloudGroup::Start() {
    auto* child = GetComponent<Qirv::UI::SlideViewChild>();
    if (!child) {
        engine::log::Error("city", "{}: a cloud group needs a slide view child beside it", GetObject()->Path());
        return;
    }
    child->onSelect.AddListener(this, [] { engine::log::Info("city", "Selected"); });
}
