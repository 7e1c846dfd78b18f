#include "economy/quests/NoticeSpot.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void NoticeSpot::Describe(engine::Fields<NoticeSpot>& f) {
    f.Base<engine::Component>().Name("NoticeSpot");
    f.Add("tag", &NoticeSpot::tag);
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
}

void NoticeSpot::OnDestroy() {
    if (engine::World* world = engine::World::CurrentOrNull(); world && _listener) world->SceneLoaded.Remove(_listener);
    _listener = 0;
}

void NoticeSpot::Follow() {
    engine::World* world = engine::World::CurrentOrNull();
    engine::Object* spot = world && !tag.empty() ? world->FindWithTag(tag) : nullptr;
    Put(spot && spot->GetTransform()->IsRect() ? Of(spot->GetTransform()) : _home);
}
