/*
 * Deals one shot to each horse archer when its group is on turn. OnSpecialSkill pairs sorted
 * riders with sorted living opponents in rotation and decides which shots are sure, then
 * SpecialSKill_AttackTarget turns each pair into a target, a ride towards it and an attack. The
 * result is 0 when there is nothing to do and 0.5 otherwise.
 */
#include "battle/ai/ChevalierGroupAI.h"

#include <memory>
#include <vector>

#include "battle/BattleConfigs.h"
#include "battle/ai/ChevalierAI.h"
#include "battle/driver/Battle.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "battle/unit/Movement.h"
#include "battle/unit/Skill.h"
#include "data/models/SkillModel.h"

float HorseArcherGroupAI::OnSpecialSkill(int attackingGroupId) {
    if (!IsSelfTurn(attackingGroupId) || !HasAnyCharacter()) return 0;
    Battle* battle = _battle.Get();
    if (!battle) return 0;
    Team other = _team == Team::Player ? Team::Enemy : Team::Player;
    std::vector<engine::Ref<Character>> targets;
    for (const auto& ref : battle->GetChars(other)) targets.push_back(ref);
    BattleUtils::Sort_NearToFar(targets);
    BattleUtils::Remove_DeadCharacter(targets);
    BattleUtils::CharAIs riders(_charAIs.begin(), _charAIs.end());
    BattleUtils::Sort_NearToFar(riders);
    // Has to come before the loop, since targets[k] and the remainder by targets.size() both need
    // at least one entry.
    if (targets.empty()) return 0;
    std::vector<int> given(targets.size(), 0);
    size_t k = 0;
    for (const auto& ref : riders) {
        CharacterAI* rider = ref.Get();
        if (!rider) continue;
        Character* target = targets[k].Get();
        int cap = target && target->GetCharType() == CharType::General
                      ? BattleConfigs::MAX_SKIRMISHER_PROJTILE_ON_HERO
                      : BattleConfigs::MAX_SKIRMISHER_PROJTILE_ON_TROOP;
        // With 3 targets and 7 riders, the first target is dealt riders 1, 4 and 7; if its cap
        // were 2, the seventh would be a Miss.
        Accuracy accuracy = given[k] < cap ? Accuracy::Definite : Accuracy::Miss;
        ++given[k];
        SpecialSKill_AttackTarget(rider, target, accuracy);
        k = (k + 1) % targets.size();
    }
    return 0.5f;
}

void HorseArcherGroupAI::SpecialSKill_AttackTarget(CharacterAI* rider, Character* target, Accuracy accuracy) {
    auto* archer = dynamic_cast<HorseArcherAI*>(rider);
    if (!archer || !target) return;
    Character* unit = archer->GetCharacter();
    Skill* skill = archer->GetSkill();
    Movement* movement = archer->GetMovement();
    if (!unit || !skill) return;
    SkillModel* model = skill->GetSkill(archer->SpecialSkillName());
    if (!model) return;  // a rider without the skill keeps riding
    auto t = std::make_shared<Target>(target);
    t->SetAccuracy(accuracy);
    if (movement) {
        movement->SetTarget(t->BasePosition());
        movement->ResetSpeed(Movement::AccelType::LinearLow);
    }
    // The target, with its accuracy already set, goes to the unit before Attack is called. A rider
    // without a Movement skips the steering and still attacks.
    unit->SetTarget(t);
    unit->Attack(*model, AttackRole::Aggressive);
}
