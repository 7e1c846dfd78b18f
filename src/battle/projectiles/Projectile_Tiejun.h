#pragma once
// Projectile_Tiejun: the general's thrown blade; its graphic plays a "Stop"
// animation when the projectile is removed.

#include "battle/projectiles/Projectile.h"

namespace engine {
class Animator;
}

class Projectile_Tiejun : public Projectile {
public:
    static void Describe(engine::Fields<Projectile_Tiejun>& f);

    void DestroyProjectile() override;
    /// The same removal, called from an animation event.
    void DestroySelf();

protected:
    engine::Ref<engine::Animator> _animator;
};
