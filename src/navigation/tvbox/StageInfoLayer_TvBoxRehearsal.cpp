/*
 * Loads the character and card data, then prepares the battle one frame later and switches to the
 * stage-info scene. The order matters, since the scene is loaded only once the battle has been
 * prepared.
 */
#include "navigation/tvbox/StageInfoLayer_TvBoxRehearsal.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "modes/battle/BattleRehearsal.h"

void StageInfoLayer_TvBoxRehearsal::Describe(engine::Fields<StageInfoLayer_TvBoxRehearsal>& f) {
    f.Base<BaseController>().Name("StageInfoLayer_TvBoxRehearsal");
    f.Add("_stage", &StageInfoLayer_TvBoxRehearsal::_stage).Required();
    f.Add("_chapterId", &StageInfoLayer_TvBoxRehearsal::_chapterId);
}

void StageInfoLayer_TvBoxRehearsal::OnStart() {
    // The loading screen would have opened the card and character bundles.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    StartRoutine(Stage());
}

engine::Routine StageInfoLayer_TvBoxRehearsal::Stage() {
    co_await engine::NextFrame();
    // When nothing can be prepared, the error names this object's path and the developer scene
    // stays open, rather than opening the next screen without a battle.
    if (!BattleRehearsal::Prepare(_stage.Get(), _chapterId)) {
        engine::log::Error("stageinfo", "{}: no stage or no data root to stage a battle with", GetObject()->Path());
        co_return;
    }
    engine::World::Current().LoadScene(kScene);
}
