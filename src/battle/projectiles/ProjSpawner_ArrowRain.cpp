/*
 * Spreads a volley by giving each new projectile its own destination. The offsets are built once
 * on awake and used up as projectiles are created; the flight and its shadow are then pointed at
 * the same place.
 */
#include "battle/projectiles/ProjSpawner_ArrowRain.h"

#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/MovementGraphShadow.h"
#include "battle/rules/BattleUtils.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"

void ProjSpawner_ArrowRain::Describe(engine::Fields<ProjSpawner_ArrowRain>& f) {
    f.Base<ProjectileSpawner>();
    f.Add("fixedPosition", &ProjSpawner_ArrowRain::_fixedPosition);
    f.Add("destRandom", &ProjSpawner_ArrowRain::_destRandom);
}

void ProjSpawner_ArrowRain::OnAwake() { offsets = BuildOffsets(_fixedPosition); }

void ProjSpawner_ArrowRain::OnProjectile_Created(Projectile* child) {
    if (!child) return;
    child->SetTargetLock(false);
    // The value serves only as a switch here: at zero the projectile keeps its own target. The
    // spread itself comes from the offsets.
    if (_destRandom == glm::vec2(0, 0)) return;
    glm::vec3 dest = _fixedPosition ? BattleUtils::GetCenterOfFormationTeam(EnemyTeam()) : child->TargetPosition();
    if (!offsets.empty()) {
        dest.x += offsets.front().x;
        dest.y += offsets.front().y;
        // Each offset serves one projectile. Once the list is empty, further ones go to the
        // unshifted destination.
        offsets.erase(offsets.begin());
    }
    child->SetTargetPosition(dest);
    MovementGraph* graph = child->Graph();
    if (!graph) return;
    // Must come before the shadow is set up, which copies the graph's end point.
    graph->SetEndPoint(dest);
    const ProjectileAsset* data = child->Data();
    if (!data || !data->ShadowRef()) return;
    if (engine::Object* o = engine::Instantiate(data->ShadowRef(), child->GetObject()->Parent()))
        if (auto* shadow = o->GetComponent<MovementGraphShadow>()) {
            shadow->Attach(graph);
            shadow->SetStartPosition(graph->StartPoint());
            shadow->SetEndPosition(graph->EndPoint());
        }
}
