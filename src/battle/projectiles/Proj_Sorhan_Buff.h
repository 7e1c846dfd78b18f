#pragma once
// Proj_Sorhan_Buff: a blessing on the skirmishers around the general who
// gives it; the general himself is left out.

#include "battle/projectiles/Projectile.h"

class Proj_Sorhan_Buff : public Projectile {
public:
    static void Describe(engine::Fields<Proj_Sorhan_Buff>& f);

    /// The general who gives the blessing and is left out of it.
    static constexpr const char* kGiver = "General.Skr.Sorhan";

    void OnExplode_OnTarget(Character* target) override;
};
