/*
 * Drives a ranged unit by its attack role: Aggressive widens the target search, Defensive accepts
 * a longer attack range, and the remaining roles are never in range. Two listeners share
 * _fastSpeedDefend: attack begin sets it along with a faster animation, and idle enter clears it
 * and restores the speed. MatchlockAI keeps all this but creates its own kind of group and exposes
 * a reload skill id.
 */
#include "battle/ai/SkirmisherAI.h"

#include "battle/ai/MatchlockGroupAI.h"
#include "battle/ai/SkirmisherGroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/graphics/CharAnim.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "data/army/GameUtils_Ids.h"
#include "data/assets/SkillAsset.h"
#include "engine/util/RandomSource.h"

void SkirmisherAI::Describe(engine::Fields<SkirmisherAI>& f) {
    f.Base<CharacterAI>();
    f.Name("SkirmisherAI");
}

void SkirmisherAI::OnAIStart() { StartRoutine(SubscribeSkirmisherListeners()); }

engine::Routine SkirmisherAI::SubscribeSkirmisherListeners() {
    co_await engine::EndOfFrame();
    if (Character* unit = _character.Get()) {
        // The listener holds a checked reference, so a call that comes after this AI is gone does
        // nothing.
        unit->SetAttackBeginListener([self = engine::Ref<SkirmisherAI>(this)](int uid) {
            if (self) self->OnSkirmisherAttackBegin(uid);
        });
        if (CharAnim* anim = unit->GetCharAnim())
            anim->SetAnimIdleEnterListener(this, [this] { OnSkirmisherIdleEnter(); });
    }
}

void SkirmisherAI::OnSkirmisherAttackBegin(int) {
    Character* unit = _character.Get();
    // The speed-up is for shots fired in defence against a cavalry target; without a target there
    // is no class to read.
    if (_attackRole != AttackRole::Defensive || !unit || !unit->GetTarget()) return;
    CharClass c = CharClass::None;
    GameUtils::ParseCharId(unit->GetTarget()->CharId(), c);
    if (c != CharClass::Cav) return;
    if (CharAnim* anim = unit->GetCharAnim()) anim->SetSpeed(5);
    _fastSpeedDefend = true;
}

void SkirmisherAI::OnSkirmisherIdleEnter() {
    // Idle entries that follow a normal attack leave the animation speed alone.
    if (!_fastSpeedDefend) return;
    Character* unit = _character.Get();
    if (CharAnim* anim = unit ? unit->GetCharAnim() : nullptr) anim->SetSpeed(1);
    _fastSpeedDefend = false;
}

std::unique_ptr<GroupAI> SkirmisherAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<SkirmisherGroupAI>(charId, team);
}

void SkirmisherAI::OnAI_BeginTurn(int, bool selfTurn) {
    if (!selfTurn) return;
    Aggressive();
}

Character* SkirmisherAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                         SkillModel* skillModel) {
    if (_attackRole == AttackRole::Aggressive) range *= 5;
    return CharacterAI::OnAI_FindTarget(targetChars, range, skillModel);
}

bool SkirmisherAI::OnAI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange) {
    switch (_attackRole) {
        case AttackRole::Defensive: {
            CharClass c = CharClass::None;
            if (target) GameUtils::ParseCharId(target->CharId(), c);
            // The factor multiplies a squared distance, so 5 against cavalry stretches the reach
            // by about 2.24: with sqrAtkRange 4 (reach 2) the limit is 20 (reach about 4.47). A
            // null target keeps class None and gets DEFENSIVE_RANGE_EXTENDED.
            return sqrTargetRange <= sqrAtkRange * (c == CharClass::Cav ? 5.0f : DEFENSIVE_RANGE_EXTENDED);
        }
        case AttackRole::Aggressive:
            return sqrTargetRange <= sqrAtkRange;
        default:
            return false;
    }
}

// The range argument is not used, so distance plays no part in the draw.
Character* SkirmisherAI::FindRandomTarget(float, CharClass charClass) {
    Battle* battle = _battle.Get();
    if (!battle) return nullptr;
    auto units = battle->GetCharsInGroup(_targetTeam, BattleUtils::GetGroupId(charClass));
    if (units.empty()) return nullptr;
    return units[size_t(engine::RandomSource::Default().Gameplay().Range(0, int(units.size())))].Get();
}

void MatchlockAI::Describe(engine::Fields<MatchlockAI>& f) {
    f.Base<SkirmisherAI>();
    f.Name("MatchlockAI");
    f.Add("_reloadSkill", &MatchlockAI::_reloadSkill);
}

std::string MatchlockAI::GetReloadSkillId() const { return SkillAssetId(_reloadSkill.Get()); }

std::unique_ptr<GroupAI> MatchlockAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<MatchlockGroupAI>(charId, team);
}
