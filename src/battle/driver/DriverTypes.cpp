#include "battle/BattleTypes.h"

void RegisterDriverTypes() {}
