#pragma once
// Proj_EasterWind: a gale whose area strikes both armies alike, whatever
// side it was aimed at.

#include <vector>

#include "battle/projectiles/Projectile.h"

class Proj_EasterWind : public Projectile {
public:
    static void Describe(engine::Fields<Proj_EasterWind>& f);

    void OnExplode_OnArea(glm::vec3 position) override;
    /// The units of the list that stand inside this projectile's area
    /// around `position`.
    std::vector<Character*> FindTargetInAOE(const std::vector<Character*>& units, glm::vec3 position) const;
};
