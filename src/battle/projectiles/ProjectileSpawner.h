#pragma once
// ProjectileSpawner: a projectile whose explosion releases child
// projectiles instead of hitting: a rain of arrows, stones dropped on
// random enemies, bolts, wards on chosen allies. It flies and explodes as
// any projectile; the explosion makes `_numOfChild` children from
// `_projectileRef`, one after another `_intervalSpawn` seconds apart, and
// then the spawner removes itself. Children carry a copy of the spawner's
// damage, team, owner and accuracy. They are not added to the battle's
// live list: an attack phase waits for the spawner, not for them.

#include "battle/projectiles/Projectile.h"
#include "engine/content/Template.h"

class ProjectileSpawner : public Projectile {
public:
    static void Describe(engine::Fields<ProjectileSpawner>& f);

    int NumOfChild() const { return _numOfChild; }
    float IntervalSpawn() const { return _intervalSpawn; }
    glm::vec2 SourceRandom() const { return _sourceRandom; }

    /// Hook after each child is made.
    virtual void OnProjectile_Created(Projectile* child);
    /// Several children: released in a row toward the explosion point.
    virtual void OnSpawner_CreateChildren(engine::Ref<Character> target, glm::vec3 targetPosition);
    /// Makes one child at `startPosition` flying to `targetPosition`; its
    /// uid is `projPrefferredId`, or a new one when that is 0. Null when
    /// the child template is missing.
    virtual Projectile* OnProjectile_Creating(glm::vec3 startPosition, glm::vec3 targetPosition, int targetId,
                                              int projPrefferredId);
    /// A further hook after a child is made, for spawners that need one.
    void OnProjectile_LateCreated(Projectile* child);

    engine::Routine OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) override;
    engine::Routine CreateProjectiles(glm::vec3 targetPosition);

protected:
    void OnUpdate() override {}

    int _numOfChild = 1;
    float _intervalSpawn = 0;
    engine::Ref<engine::Template> _projectileRef;
    glm::vec2 _sourceRandom{0, 0};
};
