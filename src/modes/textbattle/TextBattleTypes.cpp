/*
 * Registers the HUD's component types with the engine, the battle layer, its banner and pause
 * panel, and the rehearsal controller alike.
 */
#include "modes/textbattle/TextBattleTypes.h"

#include "engine/core/Fields.h"
#include "modes/textbattle/BattleCampaignLayer.h"
#include "modes/textbattle/BattleCampaignRehearsal.h"
#include "modes/textbattle/BattlePauseUI.h"
#include "modes/textbattle/RoundUI.h"

void RegisterTextBattleTypes() {
    using engine::Register;
    Register<BattleCampaignLayer>();
    Register<RoundUI>();
    Register<BattlePauseUI>();
    Register<BattleCampaignRehearsal>();
}
