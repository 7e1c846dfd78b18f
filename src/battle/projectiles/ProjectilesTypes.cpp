#include "battle/BattleTypes.h"

#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/MovementGraphShadow.h"
#include "battle/projectiles/MovementStuck.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "battle/projectiles/TestMovementGraph.h"
#include "engine/core/Fields.h"

void RegisterProjectileTypes() {
    engine::Register<MovementGraph>();
    engine::Register<MovementGraphShadow>();
    engine::Register<MovementStuck>();
    engine::Register<TestMovementGraph>();
    engine::Register<ProjectileAsset>();
}
