/*
 * Registers the battle rule types with the engine in one call. Buffstat goes in ahead of the two
 * kinds that name it as their base.
 */
#include "battle/BattleTypes.h"

#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/rules/BehavioralAnalytics.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/OffsetRange.h"
#include "engine/core/Fields.h"

void RegisterRuleTypes() {
    engine::Register<Buffstat>();
    engine::Register<Buffstat_Value>();
    engine::Register<Buffstat_DamFireCav>();
    engine::Register<AffectData>();
    engine::Register<Affect>();
    engine::Register<OffsetRange>();
    engine::Register<BehavioralAnalytics>();
}
