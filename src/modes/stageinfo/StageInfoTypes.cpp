/*
 * Registers the previews, the card bar, the controllers and the screen layers in a single call.
 * The list is written out by hand, so a new screen type needs a line of its own here.
 */
#include "modes/stageinfo/StageInfoTypes.h"

#include "engine/core/Fields.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfoLayer_Conquer.h"
#include "modes/stageinfo/StageInfoLayer_Defensive.h"
#include "modes/stageinfo/StageInfoLayer_Event.h"
#include "modes/stageinfo/StageInfoLayer_Offensive.h"
#include "modes/stageinfo/StageInfo_CardBar.h"

void RegisterStageInfoTypes() {
    using engine::Register;
    Register<CharacterPreview>();
    Register<CharacterPreviewUI>();
    Register<ScoutPreview>();
    Register<SetupTroopStateBehaviour>();
    Register<ArmyPreview>();
    Register<BattlePreview>();
    Register<StageInfo_CardBar>();
    Register<StageInfoLayer>();
    Register<StageInfoLayer_Conquer>();
    Register<StageInfoController>();
    Register<StageInfoController_Defensive>();
    // The defence set-up and the limited pre-battle screens.
    Register<StageInfoLayer_Defensive>();
    // The list keeps a base ahead of the layers built on it: Limited comes before Training and
    // Offensive, and Training before Event.
    Register<StageInfoLayer_Limited>();
    Register<StageInfoLayer_Training>();
    Register<StageInfoLayer_Event>();
    Register<StageInfoLayer_Offensive>();
}
