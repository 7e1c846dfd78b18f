#include "battle/BattleTypes.h"

void RegisterUnitTypes() {}
