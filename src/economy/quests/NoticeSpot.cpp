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

void NoticeSpot::Awake() {
    _home = GetTransform()->Place();
    _listener = engine::World::Current().SceneLoaded.Add([this](const engine::Scene&) { Follow(); });
    PopupNode::StackChanged().Add(this, [this] { Follow(true); });
}

void NoticeSpot::Update() {
    const engine::Object* spot = _spot.Get();
    if (spot && !spot->IsDestroying() && spot->GetTransform()->Place() != _target) Follow(true);
}

void NoticeSpot::OnDestroy() {
    if (engine::World* world = engine::World::CurrentOrNull(); world && _listener) world->SceneLoaded.Remove(_listener);
    _listener = 0;
}

void NoticeSpot::Follow(bool glide) {
    engine::Object* spot = PopupNode::TaggedSpot(tag);
    const Place to = spot ? spot->GetTransform()->Place() : _home;
    _spot = spot ? engine::Ref<engine::Object>(spot) : engine::Ref<engine::Object>();
    _target = to;
    if (_glide) StopRoutine(_glide);
    _glide = {};
    const Place from = GetTransform()->Place();
    if (from == to) return;
    // A list that is not on show has no notice to carry: it simply moves.
    if (!glide || glideSeconds <= 0 || !GetObject()->ActiveInHierarchy()) {
        GetTransform()->SetPlace(to);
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
        GetTransform()->SetPlace(Place::Mix(from, to, k));
        if (k >= 1) break;
        co_await engine::NextFrame();
    }
    GetTransform()->SetPlace(to);
}
