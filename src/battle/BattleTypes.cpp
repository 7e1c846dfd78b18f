/*
 * Registers the clock directly and hands the other types to one function per folder, which a new
 * folder must join.
 */
#include "battle/BattleTypes.h"

#include "battle/BattleTimeManager.h"
#include "engine/core/Fields.h"

void RegisterBattleTypes() {
    engine::Register<BattleTimeManager>();
    RegisterProjectileTypes();
    RegisterUnitTypes();
    RegisterRuleTypes();
    RegisterBattleGraphicsTypes();
    RegisterAITypes();
    RegisterDriverTypes();
}
