/*
 * Turns one explosion into a series of stones falling on randomly chosen units. The targets are
 * fixed up front in `ChooseTargets`, then `CreateProjectiles` drops the stones one by one and
 * removes the spawner at the end.
 */
#include "battle/projectiles/ProjSpawner_Stoneball.h"

#include "battle/unit/Character.h"
#include "engine/core/Transform.h"
#include "engine/util/RandomSource.h"

void ProjSpawner_Stoneball::Describe(engine::Fields<ProjSpawner_Stoneball>& f) { f.Base<ProjectileSpawner>(); }

std::vector<engine::Ref<Character>> ProjSpawner_Stoneball::ChooseTargets() const {
    std::vector<Character*> pool = LiveUnitsOfSide(AffectedSide());
    std::vector<engine::Ref<Character>> targets;
    // The gameplay random source makes the picks; they are indices into `pool` and may repeat once
    // each unit has been used.
    for (int i : PickTargets(int(pool.size()), _numOfChild, engine::RandomSource::Default().Gameplay()))
        targets.emplace_back(pool[size_t(i)]);
    return targets;
}

engine::Routine ProjSpawner_Stoneball::OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) {
    // The base routine ends in DestroyProjectile itself, so this branch must not remove the
    // spawner again.
    if (_numOfChild <= 1) {
        co_await ProjectileSpawner::OnExplode_Times(target, position);
        co_return;
    }
    StartRoutine(CreateProjectiles(ChooseTargets()));
}

// The list is taken by value so that the coroutine owns it across its waits.
engine::Routine ProjSpawner_Stoneball::CreateProjectiles(std::vector<engine::Ref<Character>> targets) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // A unit that has gone by its turn loses its stone, but the interval after it still
        // passes.
        if (Character* unit = targets[i].Get()) {
            glm::vec3 at = unit->GetTransform()->Position();
            if (Projectile* child = OnProjectile_Creating(at + glm::vec3(0, 4, 0), at, unit->Id(), 0))
                OnProjectile_Created(child);
        }
        // No wait follows the last stone: three targets give two waits.
        if (_intervalSpawn > 0 && i + 1 < targets.size()) co_await engine::WaitSeconds(_intervalSpawn);
    }
    DestroyProjectile();
}
