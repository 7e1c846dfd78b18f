#pragma once
// SwordsmanAI: infantry that remembers the last unit it locked, for the
// editor's drawing.

#include "battle/ai/InfantryAI.h"

class RangeArea;

class SwordsmanAI : public InfantryAI {
public:
    static void Describe(engine::Fields<SwordsmanAI>& f);

    /// The smallest x distance to a target that is not behind the unit.
    float GetNearestTargetX(const std::vector<engine::Ref<Character>>& targets) const;
    Character* Last() const;

protected:
    Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                               SkillModel* skillModel) override;
    void OnAI_LockTarget(Character* target, Accuracy accuracy) override;

    engine::Ref<Character> _last;
    engine::Ref<RangeArea> _rangeArea;
    bool _useRange = false;
};
