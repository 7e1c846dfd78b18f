/*
 * Samples the engine's frame delta in Awake, Start and each Update, so the value is already set
 * before the first Update. Awake also publishes the instance, and Start looks up the battle.
 */
#include "battle/BattleTimeManager.h"

#include "battle/driver/Battle.h"
#include "engine/core/World.h"

void BattleTimeManager::Describe(engine::Fields<BattleTimeManager>& f) {
    f.Base<engine::Component>().ExecutionOrder(-1000);
}

void BattleTimeManager::Awake() {
    _instance = this;
    _deltaTime = float(engine::Time::deltaTime());
}

void BattleTimeManager::Start() {
    _battle = engine::Ref<Battle>(Battle::Instance());
    _deltaTime = float(engine::Time::deltaTime());
}

Battle* BattleTimeManager::GetBattle() const { return _battle.Get(); }

void BattleTimeManager::Update() { _deltaTime = float(engine::Time::deltaTime()); }

void BattleTimeManager::OnDestroy() {
    // A clock that has since taken over the instance must stay registered.
    if (_instance.Get() == this) _instance = nullptr;
}
