/*
 * The first instance to wake claims the static reference and survives scene loads; a later one
 * destroys its own object and leaves the claim alone.
 */
#include "battle/driver/BattleTest.h"

#include "engine/core/Object.h"

void BattleTest::Describe(engine::Fields<BattleTest>& f) { f.Base<engine::Component>().Name("BattleTest"); }

void BattleTest::Awake() {
    if (_instance.Get() && _instance.Get() != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void BattleTest::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}
