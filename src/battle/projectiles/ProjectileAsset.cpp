/*
 * Binds the text names of the projectile settings to the private members that hold them, so the
 * engine can reach these without a setter for each. The inherited asset fields come first through
 * Base; then each name is paired with a pointer to member, which also gives the field's type.
 */
#include "battle/projectiles/ProjectileAsset.h"

void ProjectileAsset::Describe(engine::Fields<ProjectileAsset>& f) {
    f.Base<engine::Asset>();
    f.Add("targetAmount", &ProjectileAsset::_targetAmount);
    f.Add("targetLock", &ProjectileAsset::_targetLock);
    f.Add("targetDistinct", &ProjectileAsset::_targetDistinct);
    f.Add("targetFollowing", &ProjectileAsset::_targetFollowing);
    f.Add("collideMultitimes", &ProjectileAsset::_collideMultitimes);
    // In the area test of Projectile::IsInAOE the radius counts only for Circle and the half sizes
    // only for Rect, edges included; None matches no point. A radius of 3 takes in an offset of
    // (2, 2), since 8 <= 9.
    f.Add("explAOEType", &ProjectileAsset::_explAOEType);
    f.Add("explAOERadius", &ProjectileAsset::_explAOERadius);
    f.Add("explAOERadXY", &ProjectileAsset::_explAOERadXY);
    f.Add("explodeDelay", &ProjectileAsset::_explodeDelay);
    f.Add("explodeTimes", &ProjectileAsset::_explodeTimes);
    f.Add("explodeInterval", &ProjectileAsset::_explodeInterval);
    f.Add("impactDelay", &ProjectileAsset::_impactDelay);
    f.Add("impactRef", &ProjectileAsset::_impactRef);
    f.Add("impactEffectRef", &ProjectileAsset::_impactEffectRef);
    f.Add("shadowRef", &ProjectileAsset::_shadowRef);
    f.Add("createSFX", &ProjectileAsset::_createSFX);
    f.Add("destroySFX", &ProjectileAsset::_destroySFX);
    f.Add("useAffect", &ProjectileAsset::_useAffect);
    f.Add("affectRef", &ProjectileAsset::_affectRef);
    f.Add("finishAction", &ProjectileAsset::_finishAction);
    f.Add("delayDestroy", &ProjectileAsset::_delayDestroy);
    f.Add("stuckOnAttacker", &ProjectileAsset::_stuckOnAttacker);
    // The damageOvertime pointer is null until it is set, whereas buffstat starts with a default
    // record.
    f.Add("useDamageOT", &ProjectileAsset::_useDamageOT);
    f.Add("damageOvertime", &ProjectileAsset::_damageOvertime);
    f.Add("useBuffstat", &ProjectileAsset::_useBuffstat);
    f.Add("buffstat", &ProjectileAsset::_buffstat);
    f.Add("useStealing", &ProjectileAsset::_useStealing);
    f.Add("stealingPercent", &ProjectileAsset::_stealingPercent);
}
