/*
 * Replaces the repeated-explosion link of the chain with a burst of five child projectiles along
 * the target's file. It first gathers five node and point pairs, nearest first, then launches a
 * child for each, reading the occupant of a node only at launch. The nodes stay fixed for the
 * whole chain while units may come and go, and the spawner removes itself after the last child.
 */
#include "battle/projectiles/ProjSpawner_Bomb.h"

#include "battle/BattleConfigs.h"
#include "battle/driver/Battle.h"
#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "battle/unit/Character.h"

void ProjSpawner_Bomb::Describe(engine::Fields<ProjSpawner_Bomb>& f) { f.Base<ProjectileSpawner>(); }

// Leaves `pos` untouched when there is no node, battle or unit, so callers must fill in a fallback
// point first.
void ProjSpawner_Bomb::GetAimPosition(const Formation::Node* node, glm::vec3& pos) const {
    if (!node) return;
    Battle* battle = GetBattle();
    if (!battle) return;
    if (Character* unit = battle->GetChar(node->CharId())) pos = unit->AimPosition();
}

engine::Routine ProjSpawner_Bomb::OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) {
    Character* unit = target.Get();
    Battle* battle = GetBattle();
    if (!unit || !battle) {
        DestroyProjectile();
        co_return;
    }
    // Nodes are held by their groups; keep them alive while the chain runs.
    using NodePtr = std::shared_ptr<Formation::Node>;
    // An empty pointer stands for a place outside the grid, and the launch loop then falls back to
    // the stored point.
    auto share = [](Formation::Node* n) { return n ? n->shared_from_this() : NodePtr(); };
    const Formation::NodeManager& grid = battle->NodeManager();
    NodePtr n = unit->NodePtr();
    NodePtr front = n ? share(grid.GetNode_InFrontOf(*n)) : nullptr;
    NodePtr behind = n ? share(grid.GetNode_InBehindOf(*n)) : nullptr;
    // Forward is +x for the player and -x for the other side, so one signed step serves both.
    const float step = unit->GetTeam() == Team::Player ? BattleConfigs::UnitX : -BattleConfigs::UnitX;

    std::vector<std::pair<NodePtr, glm::vec3>> pairs;
    pairs.emplace_back(n, glm::vec3(0));
    glm::vec3 pf{position.x + step, position.y, position.z};
    NodePtr front2;
    if (front) {
        front2 = share(grid.GetNode_InFrontOf(*front));
        GetAimPosition(front.get(), pf);
    }
    pairs.emplace_back(front, pf);
    glm::vec3 pb{position.x - step, position.y, position.z};
    NodePtr behind2;
    if (behind) {
        behind2 = share(grid.GetNode_InBehindOf(*behind));
        GetAimPosition(behind.get(), pb);
    }
    pairs.emplace_back(behind, pb);
    // The outer points build on the inner ones: with both front places empty they lie at x + step
    // and x + 2 * step, but an occupied front place shifts the second to its unit's aim point plus
    // one step.
    pairs.emplace_back(front2, glm::vec3(pf.x + step, pf.y, pf.z));
    pairs.emplace_back(behind2, glm::vec3(pb.x - step, pb.y, pb.z));

    for (int i = 0; i < int(pairs.size()); ++i) {
        auto& [node, point] = pairs[size_t(i)];
        int targetId = 0;
        if (node) {
            // Looked up again now: a unit that moved is followed.
            targetId = node->CharId();
            GetAimPosition(node.get(), point);
        }
        if (Projectile* child = OnProjectile_Creating(position, point, targetId, 0)) {
            OnProjectile_Created(child);
            OnProjectile_LateCreated(child);
        }
        if (WaitsAfter(i, _numOfChild, _intervalSpawn)) co_await engine::WaitSeconds(_intervalSpawn);
    }
    DestroyProjectile();
}
