/*
 * Lets a group taunt on skirmisher turns and returns how long the battle should wait for it. Both
 * OnSpecialSkill methods read the taunt skill from their first member and hand over to
 * TauntOpposingSkirmishers, which collects the valid targets, pairs them with members by index and
 * starts the attacks.
 */
#include "battle/ai/TauntGroupAI.h"

#include <memory>
#include <vector>

#include "battle/ai/CharacterAI.h"
#include "battle/ai/FootKnightAI.h"
#include "battle/driver/Battle.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Skill.h"
#include "data/assets/SkillAsset.h"
#include "data/master/DatabaseManager.h"
#include "data/models/SkillModel.h"

float TauntOpposingSkirmishers(GroupAI& group, Battle* battle, SkillAsset* skill, int attackingGroupId,
                               const char* waitKey, float defaultWait) {
    if (!skill || !battle) return 0;
    if (BattleUtils::GetCharClass(attackingGroupId) != CharClass::Skr) return 0;
    Team other = group.GetTeam() == Team::Player ? Team::Enemy : Team::Player;
    std::vector<Character*> targets;
    for (const auto& ref : battle->GetCharsInGroup(other, attackingGroupId)) {
        Character* c = ref.Get();
        // Filtering comes before pairing, so that no member is spent on a dead unit or a general.
        if (!c || HpOf(c) < 1 || c->GetCharType() == CharType::General) continue;
        targets.push_back(c);
    }
    if (targets.empty()) return 0;
    std::vector<CharacterAI*> members = group.Members();
    // The shorter list sets the number of pairs: 5 members against 3 targets leave two members
    // idle. A skipped member does not pass its target on to the next one.
    for (size_t i = 0; i < members.size() && i < targets.size(); ++i) {
        Character* unit = members[i]->GetCharacter();
        Skill* skills = members[i]->GetSkill();
        if (!unit || !skills) continue;
        SkillModel* model = skills->GetSkill(SkillAssetId(skill));
        if (!model) continue;  // a member without the taunt skill stays put
        unit->SetTarget(std::make_shared<Target>(targets[i]));
        unit->Attack(*model, AttackRole::Aggressive);
    }
    float wait = DatabaseManager::Current().GetBattleValue(waitKey);
    // A battle value of zero or less counts as not set.
    return wait > 0 ? wait : defaultWait;
}

float FootKnightGroupAI::OnSpecialSkill(int attackingGroupId) {
    if (!HasAnyCharacter()) return 0;
    // The first member decides for the whole group: if it is of another class, there is no taunt
    // and no wait.
    auto* first = dynamic_cast<FootKnightAI*>(_charAIs[0].Get());
    if (!first) return 0;
    return TauntOpposingSkirmishers(*this, _battle.Get(), first->SpecialSkill(), attackingGroupId,
                                    "Skill.Knight.Taunt.WaitTime", TAUNT_DEFAULT_DELAY_TIME);
}

float MiniStoneGroupAI::OnSpecialSkill(int attackingGroupId) {
    if (!HasAnyCharacter()) return 0;
    auto* first = dynamic_cast<MiniStoneAI*>(_charAIs[0].Get());
    if (!first) return 0;
    return TauntOpposingSkirmishers(*this, _battle.Get(), first->SpecialSkill(), attackingGroupId,
                                    "Skill.MiniStone.Taunt.WaitTime", TAUNT_DEFAULT_DELAY_TIME);
}
