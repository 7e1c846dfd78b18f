/*
 * Makes the projectile family known to the engine in one call: the movement graphs, the settings
 * asset, the projectiles and spawners, and the scripted volley. Register takes the class itself as
 * its template argument, which is why the header of each registered class is included here. A new
 * class of the family needs both its include and its own line in the function.
 */
#include "battle/BattleTypes.h"

#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/MovementGraphShadow.h"
#include "battle/projectiles/MovementStuck.h"
#include "battle/projectiles/ProjSpawner_ArrowRain.h"
#include "battle/projectiles/ProjSpawner_Bomb.h"
#include "battle/projectiles/ProjSpawner_DefensiveWard.h"
#include "battle/projectiles/ProjSpawner_Stoneball.h"
#include "battle/projectiles/ProjSpawner_Thunderbolt.h"
#include "battle/projectiles/Proj_EasterWind.h"
#include "battle/projectiles/Proj_Meteor.h"
#include "battle/projectiles/Proj_MorishiBuff.h"
#include "battle/projectiles/Proj_Sorhan_Buff.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "battle/projectiles/ProjectileSpawner.h"
#include "battle/projectiles/Projectile_Tiejun.h"
#include "battle/projectiles/TestMovementGraph.h"
#include "battle/projectiles/arrow_skill.h"
#include "engine/core/Fields.h"

void RegisterProjectileTypes() {
    engine::Register<MovementGraph>();
    engine::Register<MovementGraphShadow>();
    engine::Register<MovementStuck>();
    engine::Register<TestMovementGraph>();
    engine::Register<ProjectileAsset>();
    engine::Register<Projectile>();
    // Base types stand ahead of what derives from them: Projectile comes before this class, whose
    // Describe names it as base.
    engine::Register<ProjectileSpawner>();
    engine::Register<ProjSpawner_ArrowRain>();
    engine::Register<ProjSpawner_DefensiveWard>();
    engine::Register<ProjSpawner_Stoneball>();
    engine::Register<ProjSpawner_Thunderbolt>();
    engine::Register<ProjSpawner_Bomb>();
    engine::Register<Proj_EasterWind>();
    engine::Register<Proj_Meteor>();
    engine::Register<Proj_MorishiBuff>();
    engine::Register<Proj_Sorhan_Buff>();
    engine::Register<Projectile_Tiejun>();
    // Not a Projectile: it derives straight from the engine's Component and shares no flight or
    // explosion code with the classes above.
    engine::Register<arrow_skill>();
}
