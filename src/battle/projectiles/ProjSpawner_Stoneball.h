#pragma once
// ProjSpawner_Stoneball: drops stones on random units of the affected
// side, each from four units above its target. Every unit is picked once
// before any is picked again. With a single child it acts as the plain
// spawner.

#include <vector>

#include "battle/projectiles/ProjectileSpawner.h"
#include "engine/util/Random.h"

class ProjSpawner_Stoneball : public ProjectileSpawner {
public:
    static void Describe(engine::Fields<ProjSpawner_Stoneball>& f);

    /// `count` picks from `poolSize` units: each unit once, in random
    /// order, before the pool refills. Indices into the pool.
    static std::vector<int> PickTargets(int poolSize, int count, engine::Random& random);

    engine::Routine OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) override;
    engine::Routine CreateProjectiles(std::vector<engine::Ref<Character>> targets);

protected:
    std::vector<engine::Ref<Character>> ChooseTargets() const;
};
