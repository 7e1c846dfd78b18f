#pragma once
// Proj_Meteor: a falling rock whose graphic plays a "Stop" animation (the
// burn-out) when the projectile is removed.

#include "battle/projectiles/Projectile.h"

namespace engine {
class Animator;
}

class Proj_Meteor : public Projectile {
public:
    static void Describe(engine::Fields<Proj_Meteor>& f);

    void DestroyProjectile() override;

protected:
    void OnAwake() override;

    engine::Ref<engine::Animator> _animator;
};
