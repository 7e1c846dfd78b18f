/*
 * Sends bolts from the spawner's own position to randomly picked units, sharing the pick rule of
 * `ProjSpawner_Stoneball`. Targets are drawn once at the explosion, and a second routine then
 * launches the bolts at intervals and removes the spawner.
 */
#include "battle/projectiles/ProjSpawner_Thunderbolt.h"

#include "battle/unit/Character.h"
#include "engine/core/Transform.h"
#include "engine/util/RandomSource.h"

void ProjSpawner_Thunderbolt::Describe(engine::Fields<ProjSpawner_Thunderbolt>& f) { f.Base<ProjectileSpawner>(); }

engine::Routine ProjSpawner_Thunderbolt::OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) {
    // The plain explosion chain removes the projectile on its own, hence the early return.
    if (_numOfChild <= 1) {
        co_await ProjectileSpawner::OnExplode_Times(target, position);
        co_return;
    }
    std::vector<Character*> pool = LiveUnitsOfSide(AffectedSide());
    std::vector<engine::Ref<Character>> targets;
    for (int i :
         ProjSpawner_Stoneball::PickTargets(int(pool.size()), _numOfChild, engine::RandomSource::Default().Gameplay()))
        targets.emplace_back(pool[size_t(i)]);
    // The handles move into the new routine, which outlives this one.
    StartRoutine(CreateProjectiles(std::move(targets)));
}

engine::Routine ProjSpawner_Thunderbolt::CreateProjectiles(std::vector<engine::Ref<Character>> targets) {
    for (size_t i = 0; i < targets.size(); ++i) {
        if (Character* unit = targets[i].Get()) {
            // Both positions are read at launch, so a unit that moved during the intervals is
            // aimed at where it stands now.
            if (Projectile* child =
                    OnProjectile_Creating(GetTransform()->Position(), unit->GetTransform()->Position(), unit->Id(), 0))
                OnProjectile_Created(child);
        }
        // An interval of zero launches all the bolts without a pause between them.
        if (_intervalSpawn > 0 && i + 1 < targets.size()) co_await engine::WaitSeconds(_intervalSpawn);
    }
    DestroyProjectile();
}
