/*
 * Runs the group as one shooter: the first member's skill decides when the group may fire or
 * reload, and the members then act in the same frame. OnBeginTurn chooses volley or reload for the
 * turn, and OnUpdate carries it out while _action is Attack and _attackRole is Aggressive,
 * skipping the members' own updates. OnFinishTurn or OnStopAttack ends that state, and updates go
 * back to the single units.
 */
#include "battle/ai/MatchlockGroupAI.h"

#include <vector>

#include "battle/ai/SkirmisherAI.h"
#include "battle/driver/Battle.h"
#include "battle/rules/BattleUtils.h"
#include "battle/unit/Character.h"
#include "battle/unit/Skill.h"
#include "data/models/SkillModel.h"

void MatchlockGroupAI::OnBeginTurn(int turn, bool, int attackingGroupId) {
    if (!IsSelfTurn(attackingGroupId)) return;
    GroupAI::OnBeginTurn(turn, true, attackingGroupId);
    _action = CharacterAI::AIAction::Attack;
    _attackRole = AttackRole::Aggressive;
    // _reload starts true, so the first own turn loads 2 and fires. The second counts down to 1
    // and fires; the third reaches 0, sets _reload and is spent reloading. The fourth starts over.
    if (_reload) {
        _reload = false;
        _bulletCount = MAX_BULLET;
    } else {
        --_bulletCount;
        if (_bulletCount <= 0) _reload = true;
    }
}

void MatchlockGroupAI::OnUpdate() {
    if (_attackRole != AttackRole::Aggressive || _action != CharacterAI::AIAction::Attack) {
        GroupAI::OnUpdate();
        return;
    }
    if (!HasAnyCharacter()) return;
    CharacterAI* first = _charAIs[0].Get();
    if (!first) return;
    Skill* skill = first->GetSkill();
    if (!skill) return;
    if (!_reload) {
        SkillModel* model = first->GetSkillModel(AttackRole::Aggressive);
        if (model && skill->CanUse(*model)) ProcAttack();
        return;
    }
    auto* matchlock = dynamic_cast<MatchlockAI*>(first);
    std::string id = matchlock ? matchlock->GetReloadSkillId() : std::string();
    if (id.empty()) return;
    SkillModel* reload = skill->GetSkill(id);
    if (reload && skill->CanUse(*reload)) ProcReload(id);
}

void MatchlockGroupAI::ProcAttack() {
    Battle* battle = _battle.Get();
    if (!battle) return;
    std::vector<CharacterAI*> members = Members();
    BattleUtils::CharAIs attacked, notAttacked;
    bool taunted = BattleUtils::Group_Skirmisher_FindAndLockTarget_Taunted(*battle, _charAIs, attacked, notAttacked);
    // Taunted members get their targets first, and those left over search from near to far. When
    // nobody finds one, no skill is used, so a later frame can try again.
    bool found = BattleUtils::Group_Skirmisher_FindAndLockTarget_NearToFar(*battle, _team, notAttacked);
    if (!taunted && !found) return;
    for (CharacterAI* ai : members) {
        SkillModel* model = ai->GetSkillModel(ai->Role());
        if (Skill* skill = ai->GetSkill(); skill && model) skill->UseSkill(*model);
        ai->AI_Attack(model, _attackRole);
    }
}

void MatchlockGroupAI::ProcReload(const std::string& skillId) {
    Battle* battle = _battle.Get();
    if (!battle) return;
    Team other = _team == Team::Player ? Team::Enemy : Team::Player;
    const auto& enemies = battle->GetChars(other);
    if (enemies.begin() == enemies.end()) return;
    // The attack path wants a locked target even for a reload, so any enemy will do; with none
    // left, nothing is played.
    Character* target = enemies.begin()->Get();
    std::vector<CharacterAI*> members = Members();
    for (CharacterAI* ai : members) {
        Skill* skill = ai->GetSkill();
        SkillModel* model = skill ? skill->GetSkill(skillId) : nullptr;
        if (!model) continue;  // a member without the reload skill sits this one out
        ai->AI_LockTarget(target, Accuracy::None);
        skill->UseSkill(*model);
        ai->AI_Attack(model, _attackRole);
    }
}

void MatchlockGroupAI::OnFinishTurn(int turn) {
    GroupAI::OnFinishTurn(turn);
    _attackRole = AttackRole::None;
}

void MatchlockGroupAI::OnStopAttack() { _action = CharacterAI::AIAction::None; }
