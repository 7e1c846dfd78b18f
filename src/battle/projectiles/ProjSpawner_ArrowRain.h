#pragma once
// ProjSpawner_ArrowRain: a volley released from one spawner. With a
// destination spread set, each child lands on one of nine fixed offsets
// around its destination (the middle of the opposing formation when
// `_fixedPosition` is set) and casts its own shadow; children past the
// ninth land on the destination itself. Children never lock onto a unit.

#include <vector>

#include "battle/projectiles/ProjectileSpawner.h"

class ProjSpawner_ArrowRain : public ProjectileSpawner {
public:
    static void Describe(engine::Fields<ProjSpawner_ArrowRain>& f);

    /// The nine landing offsets in the order they are used.
    static std::vector<glm::vec2> BuildOffsets(bool fixedPosition);

    void OnProjectile_Created(Projectile* child) override;
    const std::vector<glm::vec2>& Offsets() const { return offsets; }

protected:
    void OnAwake() override;

    std::vector<glm::vec2> offsets;
    bool _fixedPosition = false;
    glm::vec2 _destRandom{0, 0};
};
