/*
 * Runs a tower from its entry into the battle to its removal. Start settles the health, tags the
 * object and reports the tower to the battle; Take_Damage then lowers the health, plays the
 * effects and, at zero, starts the routine that destroys the object.
 */
#include "battle/graphics/Tower_Handler.h"

#include "battle/driver/Battle.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Health.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void Tower_Handler::Describe(engine::Fields<Tower_Handler>& f) {
    f.Base<engine::Component>();
    f.Add("MaxHealth", &Tower_Handler::MaxHealth);
    f.Add("towers", &Tower_Handler::towers);
    f.Add("team", &Tower_Handler::team);
    f.Add("destroyEffect", &Tower_Handler::destroyEffect);
    f.Add("damageEffect", &Tower_Handler::damageEffect);
}

void Tower_Handler::Start() {
    // A Health component on the same object overrides the designer's value. It is read once, so
    // later changes to it do not reach the tower.
    if (Health* health = GetComponent<Health>()) MaxHealth = float(health->MaxHp());
    currentHealth = MaxHealth;
    GetObject()->SetTag(Tags::Character);
    if (Battle* battle = Battle::Instance()) battle->BattleObjs().AddBattleTower(this);
}

void Tower_Handler::setGraphics(int i) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer || i < 0 || i >= int(towers.size())) return;
    renderer->SetSprite(towers[size_t(i)].Get());
}

void Tower_Handler::Take_Damage(float d) {
    // Keeps the destruction from starting twice. It also ignores damage before Start, while the
    // health is still 0.
    if (currentHealth <= 0) return;
    currentHealth -= d;
    // Damage past the last point ends the tower too: a tower left below
    // zero would otherwise stand for ever.
    if (currentHealth <= 0) {
        currentHealth = 0;
        if (engine::ParticleSystem* fx = destroyEffect.Get()) fx->Play();
        StartRoutine(DestroyLater());
    }
    // Tested on every hit that gets this far: with 200 points, a hit from 120 to 100 plays the
    // effect, and so does each later one, the last included.
    if (currentHealth <= MaxHealth / 2)
        if (engine::ParticleSystem* fx = damageEffect.Get()) fx->Play();
}

engine::Routine Tower_Handler::DestroyLater() {
    co_await engine::WaitSeconds(0.2);
    Destroy_Tower();
}

void Tower_Handler::Destroy_Tower() { engine::Object::Destroy(GetObject()); }
