#include "modes/battle/BattleModeTypes.h"

#include "engine/core/Fields.h"

void RegisterBattleModeTypes() {}
