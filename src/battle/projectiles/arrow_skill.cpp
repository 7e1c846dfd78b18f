/*
 * Plays a volley in steps that outside events call by name. StartArrowFly must come before Hit,
 * because it fills the list of units that Hit walks through; Arrow_Travel only adds sound between
 * them. Finished switches the object off without destroying it.
 */
#include "battle/projectiles/arrow_skill.h"

#include "battle/rules/BattleUtils.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
void Play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.Get()) s->Play();
}
}  // namespace

void arrow_skill::Describe(engine::Fields<arrow_skill>& f) {
    f.Base<engine::Component>();
    f.Add("fly", &arrow_skill::fly);
    f.Add("travel1", &arrow_skill::travel1);
    f.Add("travel2", &arrow_skill::travel2);
    f.Add("hit1", &arrow_skill::hit1);
    f.Add("hit2", &arrow_skill::hit2);
    f.Add("hit3", &arrow_skill::hit3);
    f.Add("impact", &arrow_skill::impact);
    f.Add("damage", &arrow_skill::damage);
    f.Action("StartArrowFly", &arrow_skill::StartArrowFly);
    f.Action("Arrow_Travel", &arrow_skill::Arrow_Travel);
    f.Action("Hit", &arrow_skill::Hit);
    f.Action("Finished", &arrow_skill::Finished);
}

void arrow_skill::StartArrowFly() {
    Play(fly);
    // Emptied first, so that a second run of the same volley does not strike units remembered from
    // the one before.
    Characters.clear();
    for (engine::Object* o : engine::World::Current().FindAllWithTag(Tags::Character))
        if (o->ActiveInHierarchy()) Characters.emplace_back(o);
}

void arrow_skill::Arrow_Travel() {
    Play(travel1);
    Play(travel2);
}

void arrow_skill::Hit() {
    Play(hit1);
    Play(hit2);
    Play(hit3);
    for (const engine::Ref<engine::Object>& ref : Characters) {
        engine::Object* o = ref.Get();
        // A unit may have gone since take-off, so each reference is checked again. The layer is
        // read at landing, not at take-off.
        if (!o || o->IsDestroying() || o->Layer() != kTargetLayer) continue;
        Health* h = o->GetComponent<Health>();
        if (!h) continue;
        enemies_health = h;
        // With damage 125, a shield of 50 gives (-75, 50): 75 off hit points, 50 for the shield. A
        // shield of 125 or more gives (0, 125), and AddHp is not called.
        auto [hpChange, shieldPart] = Split(h->Shield(), damage);
        if (hpChange != 0) h->AddHp(hpChange);
        h->ReduceShield(-shieldPart);
        glm::vec3 at = o->GetTransform()->Position();
        BattleUtils::CreateImpact(GetObject()->Name(), nullptr, o->GetComponent<Character>(), at, impact);
    }
}

void arrow_skill::Finished() { GetObject()->SetActive(false); }
