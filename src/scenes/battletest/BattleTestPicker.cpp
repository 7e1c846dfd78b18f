/*
 * Turns a text asset of prepared battles into a playable choice. Starting loads the assets a
 * battle needs, parses the text into the shared BattleTestData and opens the pop-up, which lists
 * that same data. The pop-up's callback brings back an index, and Fight looks it up, writes both
 * sides into the battle record and loads the arena, which is handed no bundle.
 */
#include "scenes/battletest/BattleTestPicker.h"

#include "data/army/ArmyData_Battle.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/ResourceCache.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "data/root/ManagerRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "scenes/battletest/BattleTestPopup.h"

void BattleTestPicker::Describe(engine::Fields<BattleTestPicker>& f) {
    f.Base<BaseController>().Name("BattleTestPicker");
    f.Add("_battles", &BattleTestPicker::_battles);
    f.Add("_popupRef", &BattleTestPicker::_popupRef).Required();
    f.Add("_icons", &BattleTestPicker::_icons);
    f.Action("OnOpenClick", &BattleTestPicker::OnOpenClick);
}

void BattleTestPicker::OnStart() {
    BaseController::OnStart();
    // What the loading screen would have opened for the battle.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    if (auto* icons = _icons.Get()) ResourceCache::LoadSpriteDict(icons->Data, false);
    DataManagement* root = DataManagement::Instance();
    auto data = root ? root->GetManager<BattleTestData>(ManagerSlot::BattleTestData) : nullptr;
    if (data && _battles.Get()) {
        // A text that fails to parse is logged under its asset name, and the picker still opens
        // with whatever the list then holds.
        try {
            data->LoadFromData(_battles->Text());
        } catch (const std::exception& e) {
            engine::log::Error("battle", "{}: {}", _battles->AssetName(), e.what());
        }
    }
    OnOpenClick();
}

void BattleTestPicker::OnOpenClick() {
    // Nothing here resets _open, so opening again relies on the reference reading as null once the
    // pop-up is gone.
    if (_open.Get()) return;
    engine::Object* made = engine::Instantiate(_popupRef);
    BattleTestPopup* popup = made ? made->GetComponentInChildren<BattleTestPopup>(true) : nullptr;
    if (!popup) {
        engine::log::Error("battle", "the test-battle template has no picker on it");
        // The instance was already made, so it has to be removed here or it would stay in the
        // scene.
        if (made) engine::Object::Destroy(made);
        return;
    }
    popup->OnBattleTestSelected = [this](int index) { Fight(index); };
    _open = popup;
    popup->Show();
}

// The lookups come before the first write, so a false return leaves the battle record as it was.
bool BattleTestPicker::Fight(int index) {
    DataManagement* root = DataManagement::Instance();
    auto data = root ? root->GetManager<BattleTestData>(ManagerSlot::BattleTestData) : nullptr;
    auto info = data ? data->Get(index) : nullptr;
    BattleDataManager* record = root ? root->GetBattleDataManager().get() : nullptr;
    if (!info || !record) return false;
    // Stands in for a side the prepared battle leaves null: that side enters with a default-built
    // army.
    ArmyData_Server empty;
    record->SetBattleType(BattleType::Test);
    record->SetDefenderId("Test");
    record->SetLimitRound(0);
    record->SetArmyData(ArmyData_Battle(info->Attacker ? static_cast<const IArmyData&>(*info->Attacker) : empty),
                        Team::Player);
    record->SetArmyData(ArmyData_Battle(info->Defender ? static_cast<const IArmyData&>(*info->Defender) : empty),
                        Team::Enemy);
    // Both sides are given empty tech, so a test battle depends on its two armies and its
    // environment.
    record->SetTechData({}, Team::Player);
    record->SetTechData({}, Team::Enemy);
    auto environment = info->Environment;
    // A battle prepared without an environment gets a new one named "Forest".
    if (!environment) {
        environment = std::make_shared<BattleEnvironment>();
        environment->_name = "Forest";
    }
    record->SetEnviroment(environment);
    LoadScene(SceneType::BattleArena, false, nullptr);
    return true;
}
