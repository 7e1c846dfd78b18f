/*
 * Registers the battle driver's types with the engine in one call, so a further type that needs
 * registering gets its own line in this function.
 */
#include "battle/BattleTypes.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorAI.h"
#include "battle/driver/Battle.h"
#include "battle/driver/BattleInfoNodes.h"
#include "battle/driver/BattleTest.h"
#include "engine/core/Fields.h"

void RegisterDriverTypes() {
    engine::Register<Battle>();
    engine::Register<Advisor>();
    engine::Register<AdvisorAI>();
    engine::Register<LuomeiAI>();
    engine::Register<BattleTest>();
    engine::Register<TroopInfoNode>();
    engine::Register<BattleInfoNode>();
    engine::Register<BattleInfoTab>();
}
