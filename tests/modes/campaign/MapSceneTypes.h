#pragma once
// The kinds of object a stage map and the screens around it (the stage
// preview, the HUD, card and chest widgets, the battle's hand-over) are made
// of, for the tests that load such scenes. Only layers below the remote's
// navigation, so that any test program of the game's modes can use it.

#include "../../scenes/ScreenTypes.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/stageinfo/StageInfoTypes.h"

namespace campaigntest {

inline void RegisterMapSceneTypes() {
    scenetest::RegisterScreenTypes();
    RegisterStageInfoTypes();
    RegisterCampaignTypes();
    RegisterBattleModeTypes();
}

}  // namespace campaigntest
