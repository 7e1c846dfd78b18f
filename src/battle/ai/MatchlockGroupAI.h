#pragma once
// MatchlockGroupAI: fires on two own turns and reloads on the third. The
// reload is played as an attack aimed at the first enemy unit.

#include <string>

#include "battle/BattleEnums.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"

class MatchlockGroupAI : public GroupAI {
public:
    using GroupAI::GroupAI;
    static constexpr int MAX_BULLET = 2;

    void OnBeginTurn(int turn, bool selfTurn, int attackingGroupId) override;
    void OnFinishTurn(int turn) override;
    void OnStopAttack() override;
    void OnUpdate() override;

    int BulletCount() const { return _bulletCount; }
    bool Reloading() const { return _reload; }
    CharacterAI::AIAction Action() const { return _action; }
    AttackRole Role() const { return _attackRole; }

private:
    void ProcAttack();
    void ProcReload(const std::string& skillId);

    int _bulletCount = 0;
    bool _reload = true;
    CharacterAI::AIAction _action = CharacterAI::AIAction::None;
    AttackRole _attackRole = AttackRole::None;
};
