/*
 * Overrides a few hooks of the troop AIs to give single units their own skills and reactions. A
 * special skill looks up its SkillModel from the asset, sets a target on the unit and then
 * requests Attack; the target goes first because the request carries just the model and the role.
 * Several units share StrikeAhead, which aims at a point instead of a unit. Drevik and Maelis also
 * react through listeners set in OnAIStart, and Fenwold replaces the target search.
 */
#include "battle/ai/HeroAIs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/driver/Battle.h"
#include "battle/formation/Node.h"
#include "battle/graphics/CharAnim.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Skill.h"
#include "data/assets/SkillAsset.h"
#include "data/models/SkillModel.h"
#include "engine/core/Transform.h"

namespace HeroAIUtils {

void SetPointTargetAhead(Character* unit, const std::string& charId, int uid, glm::vec3 aim, glm::vec3 base,
                         float ahead) {
    if (!unit) return;
    // Any facing but right turns the offset negative: with ahead 0.2, an x of 3 becomes 3.2 facing
    // right and 2.8 otherwise. Both points move by the same amount, so they keep their places
    // relative to each other.
    float dx = unit->Direction() == FaceDirection::Right ? ahead : -ahead;
    aim.x += dx;
    base.x += dx;
    unit->SetTarget(std::make_shared<Target>(charId, uid, aim, base));
}

}  // namespace HeroAIUtils

namespace {

/// The unit's skill made from that asset, or null when either is missing.
SkillModel* SkillOf(Skill* skills, const SkillAsset* asset) {
    if (!skills || !asset) return nullptr;
    return skills->GetSkill(SkillAssetId(asset));
}

/// Requests Attack with the skill aimed `ahead` in front of the unit; false when the skill is missing.
bool StrikeAhead(Character* unit, Skill* skills, const SkillAsset* asset, float ahead) {
    SkillModel* model = SkillOf(skills, asset);
    if (!unit || !model) return false;
    // The target carries the unit's own id and uid although its points lie ahead of the unit.
    HeroAIUtils::SetPointTargetAhead(unit, unit->CharId(), unit->Id(), unit->AimPosition(),
                                     unit->GetTransform()->Position(), ahead);
    unit->Attack(*model, AttackRole::Aggressive);
    return true;
}

}  // namespace

// ---- Kosuri: the weakest opponent ----

void KosuriAI::Describe(engine::Fields<KosuriAI>& f) {
    f.Base<InfantryAI>();
    f.Name("KosuriAI");
    f.Add("_specialSkill", &KosuriAI::_specialSkill);
}

float KosuriAI::OnAI_SpecialSkill(int, bool selfTurn) {
    if (!selfTurn) return 0;
    Character* unit = _character.Get();
    Battle* battle = _battle.Get();
    SkillModel* model = SkillOf(_skill.Get(), _specialSkill.Get());
    if (!unit || !battle || !model) return 0;
    std::vector<engine::Ref<Character>> all;
    for (const auto& ref : battle->GetChars(_targetTeam)) all.push_back(ref);
    // The result is a list, and the loop below takes the nearest of it. Units of its own kind are
    // dropped after this choice, so when the list holds nothing else, no strike is made and the
    // battle waits 0 seconds.
    std::vector<engine::Ref<Character>> lowest = BattleUtils::FindTargets_Lowest_Hp(*unit, all);
    glm::vec3 pos = unit->GetTransform()->Position();
    Character* best = nullptr;
    float bestSqr = std::numeric_limits<float>::max();
    for (const auto& ref : lowest) {
        Character* c = ref.Get();
        if (!c || c->CharId() == "General.Inf.Kosuri") continue;
        glm::vec3 p = c->GetTransform()->Position();
        // Squared distances sort the same way as true ones, so no root is needed. A unit 3 across
        // and 4 up scores 25; on a tie the earlier one stays.
        float d = (p.x - pos.x) * (p.x - pos.x) + (p.y - pos.y) * (p.y - pos.y);
        if (d < bestSqr) {
            bestSqr = d;
            best = c;
        }
    }
    if (!best) return 0;
    unit->SetTarget(std::make_shared<Target>(best));
    unit->Attack(*model, AttackRole::Aggressive);
    return 3;
}

// ---- Ninja: a shuriken before it moves ----

void NinjaAI::Describe(engine::Fields<NinjaAI>& f) {
    f.Base<InfantryAI>();
    f.Name("NinjaAI");
    f.Add("_shurikenThrowDelay", &NinjaAI::_shurikenThrowDelay);
    f.Add("_shurikenMaxDistance", &NinjaAI::_shurikenMaxDistance);
    f.Add("_specialSkill", &NinjaAI::_specialSkill);
}

float NinjaAI::OnAI_SpecialSkill(int, bool selfTurn) {
    // The result is 0 even after a throw, so the battle's wait does not grow; BeginTurnAfterThrow
    // leaves the time for it instead.
    if (selfTurn) StrikeAhead(_character.Get(), _skill.Get(), _specialSkill.Get(), _shurikenMaxDistance);
    return 0;
}

void NinjaAI::OnAI_BeginTurn(int, bool selfTurn) {
    if (!selfTurn) return;
    StartRoutine(BeginTurnAfterThrow(selfTurn));
}

engine::Routine NinjaAI::BeginTurnAfterThrow(bool selfTurn) {
    // The unit may start dying during this wait, so IsDying is asked after it and not before.
    co_await engine::WaitSeconds(_shurikenThrowDelay);
    if (!IsDying()) InfantryBeginTurn(selfTurn);
}

// ---- Drevik: transforms with attack speed ----

void DrevikAI::Describe(engine::Fields<DrevikAI>& f) {
    f.Base<InfantryAI>();
    f.Name("DrevikAI");
    f.Add("_specialSkill", &DrevikAI::_specialSkill);
    f.Add("_speedPercentToTransform", &DrevikAI::_speedPercentToTransform);
}

float DrevikAI::SumAtkSpeed() const {
    Character* unit = _character.Get();
    float sum = 0;
    if (!unit) return 0;
    for (const auto& buff : unit->GetBuffstats())
        if (buff && buff->Type() == BuffType::AtkSpeed) sum += buff->Value();
    return sum;
}

void DrevikAI::OnAIStart() {
    Character* unit = _character.Get();
    if (!unit) return;
    // Reacts to attack-speed buffs until their sum first reaches the threshold; _transformed then
    // stays set, even if the buffs are lost later. A sum equal to the threshold is enough: two
    // buffs of 0.25 meet the default 0.5.
    unit->SetBuffstatAddedListener(this, [this](Buffstat* buff) {
        if (!buff || buff->Type() != BuffType::AtkSpeed || _transformed) return;
        if (SumAtkSpeed() < _speedPercentToTransform) return;
        Character* self = _character.Get();
        if (CharAnim* anim = self ? self->GetCharAnim() : nullptr) anim->SetTransform(true);
        _transformed = true;
    });
}

float DrevikAI::OnAI_SpecialSkill(int, bool selfTurn) {
    if (!selfTurn) return 0;
    // The one-second wait is asked for when the strike was really requested; a missing unit or
    // skill costs the battle no time.
    return StrikeAhead(_character.Get(), _skill.Get(), _specialSkill.Get(), 0.2f) ? 1.0f : 0.0f;
}

void DrevikAI::OnAI_AttackBegin(int uid) {
    // The infantry rule goes first: once it has set speed 5 against cavalry, the test for speed 1
    // below fails and the buffs do not override it. Otherwise a sum of 0.5 gives speed 1.5. The
    // sum alone decides this, whether or not the unit has transformed.
    InfantryAI::OnAI_AttackBegin(uid);
    float sum = SumAtkSpeed();
    if (sum > 0 && std::fabs(_animSpeed - 1) <= 1e-5f) {
        _animSpeed = 1 + sum;
        SetAnimatorSpeed(_animSpeed);
        _fastSpeedDefend = true;  // the next idle brings the speed back to 1
    }
}

// ---- Sorhan, Morishi, Ostrand, Qadrin: a strike just ahead ----

void SorhanAI::Describe(engine::Fields<SorhanAI>& f) {
    f.Base<SkirmisherAI>();
    f.Name("SorhanAI");
    f.Add("_specialSkill", &SorhanAI::_specialSkill);
}

float SorhanAI::OnAI_SpecialSkill(int, bool selfTurn) {
    if (!selfTurn) return 0;
    return StrikeAhead(_character.Get(), _skill.Get(), _specialSkill.Get(), 0.2f) ? 1.0f : 0.0f;
}

void MorishiAI::Describe(engine::Fields<MorishiAI>& f) {
    f.Base<ChevalierAI>();
    f.Name("MorishiAI");
    f.Add("_specialSkill", &MorishiAI::_specialSkill);
}

float MorishiAI::OnAI_SpecialSkill(int, bool selfTurn) {
    if (!selfTurn) return 0;
    return StrikeAhead(_character.Get(), _skill.Get(), _specialSkill.Get(), 0.2f) ? 1.0f : 0.0f;
}

void OstrandAI::Describe(engine::Fields<OstrandAI>& f) {
    // Adds no field or behaviour of its own: the skill field and the strike come from MorishiAI.
    f.Base<MorishiAI>();
    f.Name("OstrandAI");
}

void QadrinAI::Describe(engine::Fields<QadrinAI>& f) {
    f.Base<MorishiAI>();
    f.Name("QadrinAI");
}

// ---- Maelis: a last skill at death ----

void MaelisAI::Describe(engine::Fields<MaelisAI>& f) {
    f.Base<ChevalierAI>();
    f.Name("MaelisAI");
    f.Add("_matyrSkillAsset", &MaelisAI::_matyrSkillAsset);
    f.Add("_matyrHealPercent", &MaelisAI::_matyrHealPercent);
}

void MaelisAI::OnAIStart() {
    if (Character* unit = _character.Get()) unit->SetBeingDieListener(this, [this](int uid) { OnBeingDie(uid); });
}

void MaelisAI::OnBeingDie(int) {
    Character* unit = _character.Get();
    SkillModel* model = SkillOf(_skill.Get(), _matyrSkillAsset.Get());
    if (!unit || !model) return;
    Health* health = _health.Get();
    // The amount must be in the model before the attack call below, which is passed just the hash
    // id. It is cut to a whole number: 0.25 of 250 hp gives 62. Without a Health it is 0.
    model->_damage = int(_matyrHealPercent * float(health ? health->MaxHp() : 0));
    // Unlike the strikes ahead, both points stay at the unit itself.
    unit->SetTarget(std::make_shared<Target>(unit->CharId(), unit->Id(), unit->AimPosition(), unit->BottomPosition()));
    unit->Attack_WithoutAnim(model->_hashId);
}

// ---- Fenwold: the strongest of the three nearest ----

void FenwoldAI::Describe(engine::Fields<FenwoldAI>& f) {
    f.Base<CharacterAI>();
    f.Name("FenwoldAI");
    f.Add("_shootTrigger", &FenwoldAI::_shootTrigger);
}

void FenwoldAI::OnAI_BeginTurn(int, bool selfTurn) {
    if (selfTurn) Aggressive();
}

Character* FenwoldAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                      SkillModel* skillModel) {
    // Skills with another trigger use the ordinary search. For the shot, range plays no part
    // below; the order of distances decides.
    if (!skillModel || skillModel->_animTrigger != _shootTrigger)
        return CharacterAI::OnAI_FindTarget(targetChars, range, skillModel);
    Character* unit = _character.Get();
    if (!unit) return nullptr;
    glm::vec3 pos = unit->GetTransform()->Position();
    struct Entry {
        Character* unit;
        float sqr;
    };
    std::vector<Entry> near;
    for (const auto& ref : targetChars) {
        Character* c = ref.Get();
        if (!IsAlive(c)) continue;
        // A unit with a formation node is measured at that node, not at its current transform
        // position.
        glm::vec3 p = c->Node() ? c->Node()->Position3() : c->GetTransform()->Position();
        near.push_back({c, (p.x - pos.x) * (p.x - pos.x) + (p.y - pos.y) * (p.y - pos.y)});
    }
    // The stable sort keeps candidates at equal distance in their given order, which settles who
    // survives the cut to three.
    std::stable_sort(near.begin(), near.end(), [](const Entry& a, const Entry& b) { return a.sqr < b.sqr; });
    if (near.size() > 3) near.resize(3);
    Character* best = nullptr;
    int bestHp = 0;
    for (const Entry& e : near) {
        int hp = HpOf(e.unit);
        // The list runs nearest first and the test is strict, so on equal hp the nearer unit wins.
        // With hp 40, 90 and 90 the second is taken; a fourth unit with 200 has already been cut.
        // Starting from 0 leaves a unit without hp unpicked.
        if (hp > bestHp) {
            bestHp = hp;
            best = e.unit;
        }
    }
    return best;
}
