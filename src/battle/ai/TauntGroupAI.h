#pragma once
// The taunting groups: at the start of every skirmisher turn each member
// taunts one opposing skirmisher, so that it shoots at its taunter. The
// foot knights and the summoned stones do the same with their own wait key.

#include "battle/ai/GroupAI.h"

class SkillAsset;

class FootKnightGroupAI : public GroupAI {
public:
    using GroupAI::GroupAI;
    static constexpr float TAUNT_DEFAULT_DELAY_TIME = 1.0f;
    float OnSpecialSkill(int attackingGroupId) override;
};

class MiniStoneGroupAI : public GroupAI {
public:
    using GroupAI::GroupAI;
    static constexpr float TAUNT_DEFAULT_DELAY_TIME = 1.0f;
    float OnSpecialSkill(int attackingGroupId) override;
};

/// Pairs the group's members with the opposing skirmishers in list order,
/// each member taunting one with `skill`; returns the battle's wait (the
/// battle value `waitKey`, else `defaultWait`), 0 when there is nobody to
/// taunt. A member without the skill stays put.
float TauntOpposingSkirmishers(GroupAI& group, Battle* battle, SkillAsset* skill, int attackingGroupId,
                               const char* waitKey, float defaultWait);
