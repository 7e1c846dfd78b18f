#include "battle/BattleTimeManager.h"

#include "engine/core/World.h"

void BattleTimeManager::Describe(engine::Fields<BattleTimeManager>& f) {
    f.Base<engine::Component>().ExecutionOrder(-1000);
}

void BattleTimeManager::Awake() {
    _instance = this;
    _deltaTime = float(engine::Time::deltaTime());
}

void BattleTimeManager::Start() { _deltaTime = float(engine::Time::deltaTime()); }

void BattleTimeManager::Update() { _deltaTime = float(engine::Time::deltaTime()); }

void BattleTimeManager::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}
