#pragma once
// Proj_MorishiBuff: a war cry that only stirs cavalry: other units inside
// its area are passed over.

#include "battle/projectiles/Projectile.h"

class Proj_MorishiBuff : public Projectile {
public:
    static void Describe(engine::Fields<Proj_MorishiBuff>& f);

    void OnExplode_OnTarget(Character* target) override;
};
