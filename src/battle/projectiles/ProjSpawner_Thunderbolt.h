#pragma once
// ProjSpawner_Thunderbolt: bolts from the spawner onto random units of the
// affected side, every unit once before any twice. With a single child it
// acts as the plain spawner.

#include <vector>

#include "battle/projectiles/ProjSpawner_Stoneball.h"

class ProjSpawner_Thunderbolt : public ProjectileSpawner {
public:
    static void Describe(engine::Fields<ProjSpawner_Thunderbolt>& f);

    engine::Routine OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) override;
    engine::Routine CreateProjectiles(std::vector<engine::Ref<Character>> targets);
};
