/*
 * Carries out an explosion as launches of new projectiles. OnExplode_Times picks the path by child
 * count: several go through OnSpawner_CreateChildren to the timed loop in CreateProjectiles, a
 * single one is launched on the spot. Both paths build the child in OnProjectile_Creating, which
 * may return null, and call OnProjectile_Created only for a child that exists. Both end in
 * DestroyProjectile, even when no child could be made.
 */
#include "battle/projectiles/ProjectileSpawner.h"

#include "battle/BattleUID.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/util/RandomSource.h"

void ProjectileSpawner::Describe(engine::Fields<ProjectileSpawner>& f) {
    f.Base<Projectile>();
    f.Add("numOfChild", &ProjectileSpawner::_numOfChild);
    f.Add("intervalSpawn", &ProjectileSpawner::_intervalSpawn);
    f.Add("projectileRef", &ProjectileSpawner::_projectileRef);
    f.Add("sourceRandom", &ProjectileSpawner::_sourceRandom);
}

void ProjectileSpawner::OnProjectile_Created(Projectile*) {}

void ProjectileSpawner::OnProjectile_LateCreated(Projectile*) {}

void ProjectileSpawner::OnSpawner_CreateChildren(engine::Ref<Character>, glm::vec3 targetPosition) {
    StartRoutine(CreateProjectiles(targetPosition));
}

Projectile* ProjectileSpawner::OnProjectile_Creating(glm::vec3 startPosition, glm::vec3 targetPosition, int targetId,
                                                     int projPrefferredId) {
    const engine::Template* tmpl = _projectileRef.Get();
    if (!tmpl) return nullptr;
    // The child goes under the spawner's parent, beside the spawner and not below it, so it does
    // not hang on an object that is removed after the last launch.
    engine::Object* o = engine::Instantiate(tmpl, GetObject()->Parent());
    if (!o) return nullptr;
    Projectile* child = o->GetComponent<Projectile>();
    if (!child) {
        // By now the template has already produced an object; without a Projectile component it is
        // of no use here and must not stay behind in the scene.
        engine::Object::Destroy(o);
        return nullptr;
    }
    int uid = projPrefferredId != 0 ? projPrefferredId : BattleUID::GenerateProjectileId();
    // Named as any launched projectile: the template's name and the uid.
    o->SetName(o->Name() + " " + std::to_string(uid));
    o->SetLayer(ObjectLayers::Projectile);
    child->SetStartPosition(startPosition);
    child->SetId(uid);
    child->SetTeam(_team);
    child->SetTargetPosition(targetPosition);
    child->SetPreferredTarget(_preferredTarget);
    child->SetTargetId(targetId);
    child->SetOwner(_owner);
    child->SetOwnerId(_ownerId);
    child->SetOwnerClass(_ownerClass);
    child->SetAccuracy(_accuracy);
    child->GetDamage().CopyFrom(_damage);
    // A graph is optional. Both end points are set before it is switched on, so it never becomes
    // active here with the template's own points.
    if (MovementGraph* graph = child->Graph()) {
        graph->SetStartPoint(startPosition);
        graph->SetEndPoint(targetPosition);
        graph->SetActive(true);
    }
    return child;
}

engine::Routine ProjectileSpawner::OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) {
    if (_numOfChild > 1) {
        // This branch leaves the spawner in place: CreateProjectiles still needs it during the
        // pauses and removes it after the last child.
        OnSpawner_CreateChildren(target, position);
        co_return;
    }
    // A single child goes to the unit struck, or to the point alone when
    // that unit is gone: the spawner must end either way.
    Character* unit = target.Get();
    Projectile* child = OnProjectile_Creating(GetTransform()->Position(), position, unit ? unit->Id() : 0, 0);
    if (child) OnProjectile_Created(child);
    DestroyProjectile();
}

engine::Routine ProjectileSpawner::CreateProjectiles(glm::vec3 targetPosition) {
    glm::vec3 p = GetTransform()->Position();
    auto& random = engine::RandomSource::Default().Gameplay();
    for (int i = 0; i < _numOfChild; ++i) {
        if (_sourceRandom != glm::vec2(0, 0)) {
            p.x += random.Range(-_sourceRandom.x, _sourceRandom.x);
            p.y += random.Range(-_sourceRandom.y, _sourceRandom.y);
            p.z = -9;
        }
        if (Projectile* child = OnProjectile_Creating(p, targetPosition, 0, 0)) OnProjectile_Created(child);
        // The pause falls between children, not after the last: 3 children at 0.5 s leave at about
        // 0, 0.5 and 1 s, and the removal follows the third at once.
        if (_intervalSpawn > 0 && i + 1 < _numOfChild) co_await engine::WaitSeconds(_intervalSpawn);
    }
    DestroyProjectile();
}
