/*
 * Runs the payment countdown and keeps a single collector alive across scenes. Awake claims the
 * shared reference and subscribes to scene loads, which switch the object on or off; Update then
 * counts down and calls CollectTax. Level and the countdown are static, so they belong to the
 * class and not to one object.
 */
#include "economy/bonus/TaxCollector.h"

#include <fmt/format.h>

#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "scenes/SceneStackManager.h"

namespace PlayerLevel {

void TaxCollector::Describe(engine::Fields<TaxCollector>& f) {
    f.Base<engine::Component>().Name("PlayerLevel.TaxCollector");
    f.Action("CollectTax", &TaxCollector::CollectTax);
    f.Action("RefreshLevel", &TaxCollector::RefreshLevel);
}

void TaxCollector::Awake() {
    // A surplus copy must leave before the lines below, or it would restart the shared countdown
    // and subscribe a second listener.
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    countDown = INTERVAL;
    engine::Object::DontDestroyOnLoad(GetObject());
    _instance = engine::Ref<TaxCollector>(this);
    SceneStackManager::Instance().AddSceneLoadedListener(this, [this](SceneType type) { OnSceneLoaded(type); });
}

void TaxCollector::OnDestroy() {
    // A rejected copy is destroyed too, and must not clear the reference to the collector in use.
    if (_instance.Get() == this) _instance = {};
}

// The call comes from the scene listener, not from Update, so it can switch the object back on.
void TaxCollector::OnSceneLoaded(SceneType sceneType) {
    GetObject()->SetActive(sceneType == SceneType::City || sceneType == SceneType::Campaign);
}

void TaxCollector::Update() {
    countDown -= float(engine::Time::unscaledDeltaTime());
    if (countDown < 0) {
        // The countdown restarts at the full interval and drops any overshoot: a single 25 s frame
        // pays once.
        countDown = INTERVAL;
        CollectTax();
    }
}

void TaxCollector::CollectTax() {
    if (Level <= 0) return;
    Player* player = Player::Default();
    // Without a player or profile nothing is paid, and that interval is not made up later.
    if (player && player->Profile()) player->Profile()->AddGold(Level, "Unknown");
}

void TaxCollector::RefreshLevel() {
    Player* player = Player::Default();
    for (int chapter = 1; chapter <= 10; ++chapter)
        for (int stage = 0; stage <= 14; ++stage) {
            std::string id = fmt::format("Campaign.{0}.Stage.{1}", chapter, stage);
            if (player && player->Data().Contains(id)) engine::log::Info("tax", "stage id is {}", id);
        }
    Level = 0;
}

}  // namespace PlayerLevel
