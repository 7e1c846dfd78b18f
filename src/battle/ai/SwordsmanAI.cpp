/*
 * Infantry AI that leaves target search and locking to its base and keeps the latest locked target
 * in _last. It can also measure how far along x the nearest target ahead lies.
 */
#include "battle/ai/SwordsmanAI.h"

#include <cmath>
#include <limits>

#include "battle/unit/Character.h"
#include "battle/unit/RangeArea.h"
#include "engine/core/Transform.h"

void SwordsmanAI::Describe(engine::Fields<SwordsmanAI>& f) {
    f.Base<InfantryAI>();
    f.Name("SwordsmanAI");
    f.Add("_rangeArea", &SwordsmanAI::_rangeArea);
    f.Add("_useRange", &SwordsmanAI::_useRange);
}

Character* SwordsmanAI::Last() const { return _last.Get(); }

Character* SwordsmanAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                        SkillModel* skillModel) {
    return InfantryAI::OnAI_FindTarget(targetChars, range, skillModel);
}

void SwordsmanAI::OnAI_LockTarget(Character* target, Accuracy accuracy) {
    InfantryAI::OnAI_LockTarget(target, accuracy);
    _last = target;
}

float SwordsmanAI::GetNearestTargetX(const std::vector<engine::Ref<Character>>& targets) const {
    Character* unit = _character.Get();
    float best = std::numeric_limits<float>::max();
    // The float maximum means no result: there is no unit, or no target is level with it or ahead.
    if (!unit) return best;
    float x = unit->GetTransform()->Position().x;
    for (const auto& ref : targets) {
        Character* t = ref.Get();
        if (!t) continue;
        float dx = t->GetTransform()->Position().x - x;
        // The player's side faces growing x. From x 5, a target at 3 is behind and one at 8 gives
        // 3; the enemy's side mirrors this.
        bool behind = _team == Team::Player ? dx < 0 : dx > 0;
        if (!behind) best = std::min(best, std::fabs(dx));
    }
    return best;
}
