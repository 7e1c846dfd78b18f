/*
 * Loads the character and card data, then waits a frame, prepares a battle from the configured
 * stage and chapter, and switches to the campaign battle scene.
 */
#include "modes/textbattle/BattleCampaignRehearsal.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "modes/battle/BattleRehearsal.h"

void BattleCampaignRehearsal::Describe(engine::Fields<BattleCampaignRehearsal>& f) {
    f.Base<BaseController>().Name("BattleCampaignRehearsal");
    f.Add("_stage", &BattleCampaignRehearsal::_stage).Required();
    f.Add("_chapterId", &BattleCampaignRehearsal::_chapterId);
}

void BattleCampaignRehearsal::OnStart() {
    // The loading screen would have opened the card and character bundles.
    CharacterAsset::LoadBundle();
    // Both loads come before the routine starts, so the card and character data have been
    // requested by the time Prepare runs.
    CardAsset::Cache().Load();
    StartRoutine(Stage());
}

engine::Routine BattleCampaignRehearsal::Stage() {
    co_await engine::NextFrame();
    // If preparing fails, the routine ends here and the battle scene is not opened.
    if (!BattleRehearsal::Prepare(_stage.Get(), _chapterId)) {
        engine::log::Error("battle", "{}: no stage or no data root to stage a battle with", GetObject()->Path());
        co_return;
    }
    LoadScene(SceneType::BattleCampaign, false, nullptr);
}
