/*
 * Picks allies without a shield, ranks them by class and place in the formation, and sends one
 * ward to each of the best until `_numOfChild` is used up. The target and position handed in by
 * the explosion chain are ignored; the choice rests on the state of the formation at that moment.
 */
#include "battle/projectiles/ProjSpawner_DefensiveWard.h"

#include <algorithm>

#include "battle/formation/Group.h"
#include "battle/formation/Node.h"
#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/unit/Character.h"
#include "engine/core/Transform.h"

void ProjSpawner_DefensiveWard::Describe(engine::Fields<ProjSpawner_DefensiveWard>& f) { f.Base<ProjectileSpawner>(); }

engine::Routine ProjSpawner_DefensiveWard::OnExplode_Times(engine::Ref<Character>, glm::vec3) {
    struct Candidate {
        engine::Ref<Character> unit;
        int key;
    };
    std::vector<Candidate> candidates;
    for (Character* unit : LiveUnitsOfSide(AffectedSide())) {
        if (unit->Id() == _ownerId || unit->GetAffectData(AffectData::AffectType::Shield)) continue;
        // This key stands for a unit that has no node; one with a node gets its real row, column
        // and row space below.
        int key = SortKey(unit->GetCharClass(), 10, 0, 0);
        if (const Formation::Node* node = unit->Node()) {
            const Formation::Group* group = node->GetGroup();
            int space = group ? group->GetSpaceCount(node->Row()) : 0;
            key = SortKey(unit->GetCharClass(), node->Row(), node->Col(), space);
        }
        candidates.push_back({engine::Ref<Character>(unit), key});
    }
    // The stable sort leaves units with equal keys in the battle's order, so ties resolve the same
    // way each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key > b.key; });
    // The clamp matters because a negative count cast to size_t would become huge. With three
    // children and five candidates the top three stay; with two candidates just two wards leave.
    if (int(candidates.size()) > _numOfChild) candidates.resize(size_t(std::max(0, _numOfChild)));
    for (const Candidate& c : candidates) {
        Character* unit = c.unit.Get();
        if (!unit) continue;
        if (Projectile* child =
                OnProjectile_Creating(GetTransform()->Position(), unit->GetTransform()->Position(), unit->Id(), 0))
            OnProjectile_Created(child);
    }
    // The spawner stays: its template's lifetime removes it.
    co_return;
}
