/*
 * Registers the controllers, layers and widgets of the battle scene with the engine, one call per
 * type. Registering a base does not stand in for its derived types: BattleEventResultLayer and
 * ClanBossResultLayer have their own lines beside BattleResultLayer, and a new type needs its own
 * as well.
 */
#include "modes/battle/BattleModeTypes.h"

#include "engine/core/Fields.h"
#include "modes/battle/AdvisorUI.h"
#include "modes/battle/ArmyForceDisplay.h"
#include "modes/battle/BattleArenaLayer.h"
#include "modes/battle/BattleController.h"
#include "modes/battle/BattleCounterUI.h"
#include "modes/battle/BattleLayer.h"
#include "modes/battle/BattleRehearsal.h"
#include "modes/battle/BattleResultLayer.h"
#include "modes/battle/GameRoundAnimator.h"
#include "modes/battle/KillLabel.h"
#include "modes/battle/Popup_Pause.h"

void RegisterBattleModeTypes() {
    using engine::Register;
    Register<BattleController>();
    Register<BattleLayer>();
    Register<BattleArenaLayer>();
    Register<Popup_Pause>();
    Register<ArmyForceDisplay>();
    Register<KillLabel>();
    Register<GameRoundAnimator>();
    Register<BattleHud::AdvisorUI>();
    Register<BattleCounterUI>();
    Register<BattleResultLayer>();
    Register<BattleEventResultLayer>();
    Register<ClanBossResultLayer>();
    Register<RemainForceDisplay>();
    Register<BattleRehearsal>();
}
