#include "battle/BattleTypes.h"

void RegisterBattleGraphicsTypes() {}
