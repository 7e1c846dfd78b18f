#pragma once
// ProjSpawner_DefensiveWard: sends wards to the allies most worth
// shielding: cavalry before infantry before skirmishers, front rows first,
// and toward the middle of a row; never the caster and never a unit that
// already carries a shield. The spawner itself stays until its template
// removes it (a Lifetime on the template), so the attack phase ends.

#include "battle/projectiles/ProjectileSpawner.h"

class ProjSpawner_DefensiveWard : public ProjectileSpawner {
public:
    static void Describe(engine::Fields<ProjSpawner_DefensiveWard>& f);

    /// The ranking of a candidate: the larger goes first.
    static int SortKey(CharClass charClass, int row, int column, int rowSpace);

    engine::Routine OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) override;
};
