#pragma once
// Makes the battle's components and assets known by name to content.
// Called once at start-up, before content loads.

void RegisterBattleTypes();

// Each folder of the battle registers its own types.
void RegisterProjectileTypes();      // projectiles, their flight and spawners
void RegisterUnitTypes();            // the unit, its health, skills, movement and effect hooks
void RegisterRuleTypes();            // targets, buffs and status effects
void RegisterBattleGraphicsTypes();  // unit animation, tints, troop sprites and towers
void RegisterAITypes();              // the group, class and unit AIs
void RegisterDriverTypes();          // the battle driver, its set-up, advisors and test harness
