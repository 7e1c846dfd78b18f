#include "economy/quests/NoticeSpot.h"

#include <glm/common.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "scenes/PopupNode.h"

void NoticeSpot::Describe(engine::Fields<NoticeSpot>& f) {
    f.Base<engine::Component>().Name("NoticeSpot");
    f.Add("tag", &NoticeSpot::tag);
    f.Add("glideSeconds", &NoticeSpot::glideSeconds);
}

NoticeSpot::Place NoticeSpot::Of(const engine::Transform* t) {
    return {t->AnchorMin(), t->AnchorMax(), t->Pivot(), t->AnchoredPosition(), t->SizeDelta()};
}

void NoticeSpot::Put(const Place& place) {
    engine::Transform* t = GetTransform();
    t->SetAnchors(place.anchorMin, place.anchorMax);
    t->SetPivot(place.pivot);
    t->SetAnchoredPosition(place.position);
    t->SetSizeDelta(place.size);
}

void NoticeSpot::Awake() {
    _home = Of(GetTransform());
    _listener = engine::World::Current().SceneLoaded.Add([this](const engine::Scene&) { Follow(); });
    PopupNode::StackChanged().Add(this, [this] { Follow(true); });
}

void NoticeSpot::Update() {
    const engine::Object* spot = _spot.Get();
    if (spot && !spot->IsDestroying() && Of(spot->GetTransform()) != _target) Follow(true);
}

void NoticeSpot::OnDestroy() {
    if (engine::World* world = engine::World::CurrentOrNull(); world && _listener) world->SceneLoaded.Remove(_listener);
    _listener = 0;
}

void NoticeSpot::Follow(bool glide) {
    engine::Object* spot = PopupNode::TaggedSpot(tag);
    const Place to = spot ? Of(spot->GetTransform()) : _home;
    _spot = spot ? engine::Ref<engine::Object>(spot) : engine::Ref<engine::Object>();
    _target = to;
    if (_glide) StopRoutine(_glide);
    _glide = {};
    const Place from = Of(GetTransform());
    if (from == to) return;
    // A list that is not on show has no notice to carry: it simply moves.
    if (!glide || glideSeconds <= 0 || !GetObject()->ActiveInHierarchy()) {
        Put(to);
        return;
    }
    _glide = StartRoutine(Glide(from, to));
}

engine::Routine NoticeSpot::Glide(Place from, Place to) {
    // Every field of the place moves together, so the rectangle slides
    // continuously between two places with different anchors and ends
    // exactly on the new one.
    for (float t = 0; t < glideSeconds;) {
        t += float(engine::Time::unscaledDeltaTime());
        const float k = engine::Evaluate(engine::Ease::OutQuad, t / glideSeconds);
        Put({glm::mix(from.anchorMin, to.anchorMin, k), glm::mix(from.anchorMax, to.anchorMax, k),
             glm::mix(from.pivot, to.pivot, k), glm::mix(from.position, to.position, k),
             glm::mix(from.size, to.size, k)});
        if (k >= 1) break;
        co_await engine::NextFrame();
    }
    Put(to);
}
