/*
 * OnStart loads the asset bundles and starts the Stage routine, which waits a frame, has Prepare
 * fill the battle data manager, and opens the arena scene only if that worked. Prepare is static
 * and uses no state of the scene, so it can be called without this controller.
 */
#include "modes/battle/BattleRehearsal.h"

#include "data/army/ArmyData_Battle.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kPlayerName = "DefaultPlayer";
}

void BattleRehearsal::Describe(engine::Fields<BattleRehearsal>& f) {
    f.Base<BaseController>().Name("BattleRehearsal");
    f.Add("_stage", &BattleRehearsal::_stage).Required();
    f.Add("_chapterId", &BattleRehearsal::_chapterId);
}

bool BattleRehearsal::Prepare(const StageData_Editor* stage, const std::string& chapterId) {
    DataManagement* root = DataManagement::Instance();
    BattleDataManager* record = root ? root->GetBattleDataManager().get() : nullptr;
    // Both checks come before the first write, so a false return leaves the record as it was.
    if (!stage || !record) return false;
    Player* player = Player::Default();
    if (!player) {
        player = Player::Create(kPlayerName);
        player->LoadLocalSave();
        // The local save is tried first and the data is reset only when that brought no profile,
        // so an existing save is continued and not wiped. A default player that already exists
        // skips all of this.
        if (!player->Profile()) player->ResetData();
    }
    auto army = player->GetArmySetup(KEYS::ARMY.ATK_1);
    record->SetBattleType(BattleType::Campaign);
    // The stage stands in as its own defender: both ids are the stage's.
    record->SetDefenderId(stage->StageId);
    record->SetStageId(stage->StageId);
    record->SetCampaignId(chapterId);
    record->SetLimitRound(0);
    // A player with no attack army set up enters with an empty one instead of failing.
    record->SetArmyData(army ? ArmyData_Battle(*army) : ArmyData_Battle(), Team::Player);
    record->SetArmyData(ArmyData_Battle(stage->Army), Team::Enemy);
    record->SetTechData({}, Team::Enemy);
    BattleEnvironment* environment = BattleEnvironment::Create(stage->EnvironmentId);
    // A pointer without an owner: the record will not delete the environment or keep it alive.
    record->SetEnviroment(environment ? std::shared_ptr<BattleEnvironment>(std::shared_ptr<void>(), environment)
                                      : nullptr);
    // The stage lives as long as the content; the record only borrows it.
    record->StageData =
        std::shared_ptr<StageData_Editor>(std::shared_ptr<void>(), const_cast<StageData_Editor*>(stage));
    return true;
}

void BattleRehearsal::OnStart() {
    // The loading screen would have opened the card and character bundles.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    StartRoutine(Stage());
}

engine::Routine BattleRehearsal::Stage() {
    co_await engine::NextFrame();
    if (!Prepare(_stage.Get(), _chapterId)) {
        engine::log::Error("battle", "{}: no stage or no data root to stage a battle with", GetObject()->Path());
        co_return;
    }
    LoadScene(SceneType::BattleArena, false, nullptr);
}
