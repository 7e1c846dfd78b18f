#include "battle/BattleTypes.h"

void RegisterRuleTypes() {}
