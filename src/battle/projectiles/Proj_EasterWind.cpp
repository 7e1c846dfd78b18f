/*
 * Widens the area explosion to both teams by running the same area test over each side's living
 * units and passing those inside to the normal hit step.
 */
#include "battle/projectiles/Proj_EasterWind.h"

#include "battle/unit/Character.h"
#include "engine/core/Transform.h"

void Proj_EasterWind::Describe(engine::Fields<Proj_EasterWind>& f) { f.Base<Projectile>(); }

std::vector<Character*> Proj_EasterWind::FindTargetInAOE(const std::vector<Character*>& units,
                                                         glm::vec3 position) const {
    std::vector<Character*> inside;
    // The area's shape and size come from the settings, so without them nobody is inside.
    if (!_data) return inside;
    for (Character* unit : units) {
        glm::vec3 at = unit->GetTransform()->Position();
        if (IsInAOE({position.x, position.y}, {at.x, at.y}, _data->ExplodeAOE_Type(), _data->ExplodeAOE_Radius(),
                    _data->ExplodeAOE_RadiusXY()))
            inside.push_back(unit);
    }
    return inside;
}

void Proj_EasterWind::OnExplode_OnArea(glm::vec3 position) {
    // Both sides share one hit limit, and the player's units are tried first, so they use it up
    // first.
    for (Team side : {Team::Player, Team::Enemy})
        for (Character* unit : FindTargetInAOE(LiveUnitsOfSide(side), position)) OnExplode_OnTarget(unit);
}
