/*
 * Narrows the hit step to cavalry and strikes each unit once at most.
 */
#include "battle/projectiles/Proj_MorishiBuff.h"

#include <algorithm>

#include "battle/unit/Character.h"

void Proj_MorishiBuff::Describe(engine::Fields<Proj_MorishiBuff>& f) { f.Base<Projectile>(); }

void Proj_MorishiBuff::OnExplode_OnTarget(Character* target) {
    if (!target || target->GetCharClass() != CharClass::Cav) return;
    // This holds whatever the settings say about distinct targets, so repeated explosions do not
    // buff a unit twice.
    if (std::find(_explodedTargetIds.begin(), _explodedTargetIds.end(), target->Id()) != _explodedTargetIds.end())
        return;
    Projectile::OnExplode_OnTarget(target);
}
