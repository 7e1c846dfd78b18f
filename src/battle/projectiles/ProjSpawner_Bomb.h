#pragma once
// ProjSpawner_Bomb: a bomb that bursts along its target's file of the
// formation: the target's own place first, then the places just in front
// and behind together, then the next ones together, waiting between the
// rings. Five children always leave; a place without a unit gets a bomb
// on the ground one row further on.

#include <utility>
#include <vector>

#include "battle/projectiles/ProjectileSpawner.h"

namespace Formation {
class Node;
}

class ProjSpawner_Bomb : public ProjectileSpawner {
public:
    static void Describe(engine::Fields<ProjSpawner_Bomb>& f);

    engine::Routine OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) override;
    /// The aim point of the unit standing on the node, when the battle
    /// holds one; otherwise `pos` is left as it is.
    void GetAimPosition(const Formation::Node* node, glm::vec3& pos) const;
    /// Whether the chain waits after pair `index` (0 to 4).
    static bool WaitsAfter(int index, int numOfChild, float intervalSpawn);
};
