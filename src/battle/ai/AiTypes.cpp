#include "battle/BattleTypes.h"

void RegisterAITypes() {}
