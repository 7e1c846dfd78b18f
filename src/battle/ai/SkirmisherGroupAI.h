#pragma once
// SkirmisherGroupAI: on its own turn the group fires in volleys. Taunted
// members shoot their taunter, the rest spread over the enemy far to near;
// after each volley the group waits for its first member's cool-down and
// fires again until the battle stops the attack.

#include "battle/BattleEnums.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"

class SkirmisherGroupAI : public GroupAI {
public:
    using GroupAI::GroupAI;

    void OnBeginTurn(int turn, bool selfTurn, int attackingGroupId) override;
    void OnFinishTurn(int turn) override;
    void OnStopAttack() override;
    void OnUpdate() override;
    virtual void OnAggressiveAttack();

    /// Each attacker locks an enemy, both sorted far to near; false when no enemy lives.
    bool GroupFindTarget_FarToNear(const std::vector<engine::Ref<CharacterAI>>& attackers);

    CharacterAI::AIAction Action() const { return _action; }
    AttackRole Role() const { return _attackRole; }

protected:
    CharacterAI::AIAction _action = CharacterAI::AIAction::None;
    AttackRole _attackRole = AttackRole::None;
};
