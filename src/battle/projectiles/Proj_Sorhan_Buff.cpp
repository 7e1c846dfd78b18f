/*
 * Limits the hit step to skirmishers other than the giver, each struck once at most.
 */
#include "battle/projectiles/Proj_Sorhan_Buff.h"

#include <algorithm>

#include "battle/unit/Character.h"

void Proj_Sorhan_Buff::Describe(engine::Fields<Proj_Sorhan_Buff>& f) { f.Base<Projectile>(); }

void Proj_Sorhan_Buff::OnExplode_OnTarget(Character* target) {
    // The giver is recognised by `CharId`, not by `_ownerId`.
    if (!target || target->GetCharClass() != CharClass::Skr || target->CharId() == kGiver) return;
    if (std::find(_explodedTargetIds.begin(), _explodedTargetIds.end(), target->Id()) != _explodedTargetIds.end())
        return;
    Projectile::OnExplode_OnTarget(target);
}
