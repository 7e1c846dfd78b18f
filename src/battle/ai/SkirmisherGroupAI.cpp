/*
 * Fires the volleys of a ranged group on its own turn. OnBeginTurn sets the Aggressive role, and
 * each OnUpdate then asks the first member's skill whether it can be used; if so,
 * OnAggressiveAttack locks targets for the group and all members attack together. OnStopAttack
 * ends the volleys by setting the action to None, while the role stays until OnFinishTurn clears
 * it and the base update takes over again.
 */
#include "battle/ai/SkirmisherGroupAI.h"

#include <vector>

#include "battle/BattleConfigs.h"
#include "battle/driver/Battle.h"
#include "battle/rules/BattleUtils.h"
#include "battle/unit/Character.h"
#include "battle/unit/Skill.h"
#include "data/models/SkillModel.h"

void SkirmisherGroupAI::OnBeginTurn(int turn, bool, int attackingGroupId) {
    if (!IsSelfTurn(attackingGroupId)) return;
    GroupAI::OnBeginTurn(turn, true, attackingGroupId);
    _action = CharacterAI::AIAction::Attack;
    _attackRole = AttackRole::Aggressive;
}

void SkirmisherGroupAI::OnUpdate() {
    if (_attackRole != AttackRole::Aggressive) {
        GroupAI::OnUpdate();
        return;
    }
    if (!HasAnyCharacter()) return;
    CharacterAI* first = _charAIs[0].Get();
    if (!first) return;
    SkillModel* model = first->GetSkillModel(AttackRole::Aggressive);
    Skill* skill = first->GetSkill();
    if (model && skill && skill->CanUse(*model)) OnAggressiveAttack();
}

void SkirmisherGroupAI::OnAggressiveAttack() {
    if (_action == CharacterAI::AIAction::None || !HasAnyCharacter()) return;
    Battle* battle = _battle.Get();
    if (!battle) return;
    std::vector<CharacterAI*> members = Members();
    BattleUtils::CharAIs attacked, notAttacked;
    bool taunted = BattleUtils::Group_Skirmisher_FindAndLockTarget_Taunted(*battle, _charAIs, attacked, notAttacked);
    bool found = GroupFindTarget_FarToNear(notAttacked);
    // An untaunted group with no living enemy has nothing to shoot at. The second search reports
    // true even for an empty attacker list, as long as an enemy lives.
    if (!taunted && !found) return;
    for (CharacterAI* ai : members) {
        // A member without a model for its role skips UseSkill, and AI_Attack receives the null.
        SkillModel* model = ai->GetSkillModel(ai->Role());
        if (Skill* skill = ai->GetSkill(); skill && model) skill->UseSkill(*model);
        ai->AI_Attack(model, _attackRole);
    }
}

bool SkirmisherGroupAI::GroupFindTarget_FarToNear(const std::vector<engine::Ref<CharacterAI>>& attackers) {
    Battle* battle = _battle.Get();
    if (!battle) return false;
    Team other = _team == Team::Player ? Team::Enemy : Team::Player;
    std::vector<engine::Ref<Character>> targets;
    for (const auto& ref : battle->GetChars(other)) targets.push_back(ref);
    BattleUtils::Sort_FarToNear(targets);
    BattleUtils::Remove_DeadCharacter(targets);
    if (targets.empty()) return false;
    BattleUtils::CharAIs sorted = attackers;
    BattleUtils::Sort_FarToNear(sorted);
    std::vector<int> given(targets.size(), 0);
    size_t k = 0;
    for (const auto& ref : sorted) {
        CharacterAI* ai = ref.Get();
        if (!ai) continue;
        Character* target = targets[k].Get();
        int cap = target && target->GetCharType() == CharType::General
                      ? BattleConfigs::MAX_SKIRMISHER_PROJTILE_ON_HERO
                      : BattleConfigs::MAX_SKIRMISHER_PROJTILE_ON_TROOP;
        // Attackers go round the targets in turn, and shots beyond a target's cap are locked as
        // misses. With 2 targets, 5 attackers and a cap of 2 the locks go 0, 1, 0, 1, 0, and the
        // fifth is a Miss because given[0] is already 2.
        ai->AI_LockTarget(target, given[k] < cap ? Accuracy::Definite : Accuracy::Miss);
        ++given[k];
        k = (k + 1) % targets.size();
    }
    return true;
}

void SkirmisherGroupAI::OnFinishTurn(int turn) {
    GroupAI::OnFinishTurn(turn);
    _attackRole = AttackRole::None;
}

void SkirmisherGroupAI::OnStopAttack() { _action = CharacterAI::AIAction::None; }
