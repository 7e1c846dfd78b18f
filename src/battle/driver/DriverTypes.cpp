#include "battle/BattleTypes.h"
#include "battle/driver/BattleTest.h"
#include "engine/core/Fields.h"

void RegisterDriverTypes() {
    engine::Register<BattleTest>();
}
