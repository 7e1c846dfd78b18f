/*
 * Routes both ways of removal, the virtual call and the named action, through one override, so the
 * animator, if there is one, gets its trigger either way.
 */
#include "battle/projectiles/Projectile_Tiejun.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

void Projectile_Tiejun::Describe(engine::Fields<Projectile_Tiejun>& f) {
    f.Base<Projectile>();
    f.Add("animator", &Projectile_Tiejun::_animator);
    f.Action("DestroySelf", &Projectile_Tiejun::DestroySelf);
}

void Projectile_Tiejun::DestroyProjectile() {
    Projectile::DestroyProjectile();
    if (engine::Animator* a = _animator.Get()) a->SetTrigger("Stop");
}

void Projectile_Tiejun::DestroySelf() { DestroyProjectile(); }
