/*
 * Plays two boss units that cycle through a list of special skills. OnAI_SpecialSkill picks the
 * next skill, sets a target and calls Attack; spawner projectiles then come back through the
 * listener set in OnAIStart, where OnProjectileCreated sets their child count and raises it for
 * the next one. A skill that matches the summon asset also sends a troop to the battle through
 * SummonTroop. The projectile and summon counters are independent and last across turns, so Awake
 * and OnAIStart must have seeded them before the first skill.
 */
#include "battle/ai/BigMonsterAIs.h"

#include <algorithm>

#include "battle/ai/HeroAIs.h"
#include "battle/driver/Battle.h"
#include "battle/projectiles/ProjectileSpawner.h"
#include "battle/rules/OffsetRange.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "battle/unit/Skill.h"
#include "data/army/CharData_Battle.h"
#include "data/assets/SkillAsset.h"
#include "data/models/SkillModel.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/util/RandomSource.h"
#include "foundation/utility/referencevalue/StringAsset.h"

namespace {

// Looks the skill up by its asset id. A null result covers a missing Skill component, an empty
// list entry and a skill the unit does not own, so callers need just one test.
SkillModel* SkillOf(Skill* skills, const SkillAsset* asset) {
    if (!skills || !asset) return nullptr;
    return skills->GetSkill(SkillAssetId(asset));
}

/// The unit's own x and y moved by a random point of the box.
void RandomPointIn(const OffsetRange& range, Character* unit, glm::vec2& position) {
    // The unit's position is read on every call, so the box moves with the beast. With the unit at
    // x 10 and a range from -1 to 1, the result lies between 9 and 11 on x.
    auto& random = engine::RandomSource::Default().Cosmetic();
    glm::vec3 p = unit->GetTransform()->Position();
    position.x = p.x + random.Range(range.Left(), range.Right());
    position.y = p.y + random.Range(range.Bottom(), range.Top());
}

/// Hands a troop of `count` summoned units to the battle; false when there is no troop id.
bool SummonTroop(Battle* battle, Character* unit, const Qirv::ReferenceValue::StringAsset* charId, int count) {
    // The result matters to both Summon methods: they raise their counter only after true, so a
    // summon that could not take place does not make the next one larger.
    if (!battle || !unit || !charId || charId->Value.empty()) return false;
    auto entry = std::make_shared<CharData_Battle>();
    entry->_charId = charId->Value;
    entry->_level = unit->Level();
    entry->_quantity = count;
    // Type and class are fixed here whatever the id names, while the level is copied from the
    // summoning unit.
    entry->_charType = CharType::Troop;
    entry->_charClass = CharClass::Inf;
    battle->CreateTeamHero(unit->GetTeam(), {entry});
    return true;
}

/// Sets how many children a spawner releases: through its setter, or else
/// through its field table as content would.
template <class Spawner>
void SetChildCount(Spawner& spawner, int count) {
    // The choice is made at compile time, so a spawner class without SetNumOfChild still builds
    // and takes the second branch.
    if constexpr (requires { spawner.SetNumOfChild(count); }) {
        spawner.SetNumOfChild(count);
    } else {
        // Matches the field under either spelling and writes through a raw pointer, so a field
        // with one of these names must be an int. If no name matches, the spawner is left as it
        // was.
        engine::TypeOf<Spawner>()->ForEachField(&spawner, [count](const engine::FieldInfo& f, void* value) {
            if (f.name == "numOfChild" || f.name == "_numOfChild") *static_cast<int*>(value) = count;
        });
    }
}

}  // namespace

// ---- the fire dragon ----

void FireDragonAI::Describe(engine::Fields<FireDragonAI>& f) {
    // The strings are the keys the values are found under, so a renamed key, even the spelling
    // Hight, has to be changed in the content as well. The running counters and _index are not
    // described; they are state, not settings.
    f.Base<SkirmisherAI>();
    f.Name("FireDragonAI");
    f.Add("_showImpactRange", &FireDragonAI::_showImpactRange);
    f.Add("_impactRangeLow", &FireDragonAI::_impactRangeLow);
    f.Add("_impactRangeHight", &FireDragonAI::_impactRangeHight);
    f.Add("_summonedCharId", &FireDragonAI::_summonedCharId);
    f.Add("_summonSkillAsset", &FireDragonAI::_summonSkillAsset);
    f.Add("_specificSkillAssets", &FireDragonAI::_specificSkillAssets);
    f.Add("_specialSkillDuration", &FireDragonAI::_specialSkillDuration);
    f.Add("_numOfProjectileStart", &FireDragonAI::_numOfProjectileStart);
    f.Add("_increaseProjectile", &FireDragonAI::_increaseProjectile);
    f.Add("_maxProjectile", &FireDragonAI::_maxProjectile);
    f.Add("_numOfMinibombStart", &FireDragonAI::_numOfMinibombStart);
    f.Add("_increaseMinibomb", &FireDragonAI::_increaseMinibomb);
    f.Add("_maxMinibomb", &FireDragonAI::_maxMinibomb);
}

void FireDragonAI::Awake() {
    // Fills in whichever box the content left out, so OnAI_OverrideImpactedPosition has a range
    // for both kinds of attacker.
    if (!_impactRangeLow) _impactRangeLow = std::make_shared<OffsetRange>();
    if (!_impactRangeHight) _impactRangeHight = std::make_shared<OffsetRange>();
    _numOfMinibomb = _numOfMinibombStart;
    SkirmisherAI::Awake();
}

void FireDragonAI::OnAIStart() {
    SkirmisherAI::OnAIStart();
    _numOfProjectile = _numOfProjectileStart;
    // The lambda is kept by the unit, so it holds a Ref and tests it before the call instead of
    // trusting a bare this pointer.
    if (Character* unit = _character.Get())
        unit->SetProjectileCreatedListener([self = engine::Ref<FireDragonAI>(this)](Projectile* p) {
            if (self) self->OnProjectileCreated(p);
        });
}

void FireDragonAI::OnProjectileCreated(Projectile* projectile) {
    auto* spawner = dynamic_cast<ProjectileSpawner*>(projectile);
    // Projectiles that are not spawners leave the counter alone, so ordinary shots do not make the
    // volley grow.
    if (!spawner) return;
    SetChildCount(*spawner, _numOfProjectile);
    // The current count is used first and raised afterwards. With the default settings successive
    // spawners release 2, 4, 6, 8 and then 8 again.
    _numOfProjectile = std::min(_maxProjectile, _numOfProjectile + _increaseProjectile);
}

bool FireDragonAI::Summon() {
    if (!SummonTroop(_battle.Get(), _character.Get(), _summonedCharId.Get(), _numOfMinibomb)) return false;
    // Grows only after a successful summon: by default 2, 4, 6 and so on up to 16, where it stays.
    _numOfMinibomb = std::min(_maxMinibomb, _numOfMinibomb + _increaseMinibomb);
    return true;
}

float FireDragonAI::OnAI_SpecialSkill(int attackingGroupId, bool) {
    if (attackingGroupId == 0 || _specificSkillAssets.empty()) return 0;
    Character* unit = _character.Get();
    if (!unit) return 0;
    const SkillAsset* asset = _specificSkillAssets[size_t(_index) % _specificSkillAssets.size()].Get();
    // The index moves on before the lookup, so a skill the beast lacks uses up its place but
    // cannot block the ones behind it. With three assets it runs 0, 1, 2, 0.
    _index = (_index + 1) % int(_specificSkillAssets.size());
    SkillModel* model = SkillOf(_skill.Get(), asset);
    if (!model) return 0;  // a skill the beast lacks is passed over
    // The target has to be in place before Attack, which is given just the skill and the role.
    HeroAIUtils::SetPointTargetAhead(unit, "", 0, unit->AimPosition(), unit->GetTransform()->Position(), 0.2f);
    unit->Attack(*model, AttackRole::Aggressive);
    // Compares ids and not pointers, so two references to the same named asset match. The result
    // is 1 only when troops were really summoned; the other paths return 0.
    if (SkillAssetId(asset) == SkillAssetId(_summonSkillAsset.Get())) return Summon() ? 1.0f : 0.0f;
    return 0;
}

bool FireDragonAI::OnAI_OverrideImpactedPosition(CharClass attackerClass, glm::vec2& position) {
    Character* unit = _character.Get();
    // Skr attackers hit inside the Hight box and other classes inside the low one. Returning false
    // leaves position untouched.
    const auto& range = attackerClass == CharClass::Skr ? _impactRangeHight : _impactRangeLow;
    if (!unit || !range) return false;
    RandomPointIn(*range, unit, position);
    return true;
}

// ---- the turtle ----

void TurtleAI::Describe(engine::Fields<TurtleAI>& f) {
    // The 2 second summon delay and the values returned by OnAI_SpecialSkill are constants in the
    // code, so content cannot tune them through this table.
    f.Base<SkirmisherAI>();
    f.Name("TurtleAI");
    f.Add("_showImpactRange", &TurtleAI::_showImpactRange);
    f.Add("_impactRange", &TurtleAI::_impactRange);
    f.Add("_summonedCharId", &TurtleAI::_summonedCharId);
    f.Add("_summonSkillAsset", &TurtleAI::_summonSkillAsset);
    f.Add("_specificSkillAssets", &TurtleAI::_specificSkillAssets);
    f.Add("_numOfProjectileStart", &TurtleAI::_numOfProjectileStart);
    f.Add("_increaseProjectile", &TurtleAI::_increaseProjectile);
    f.Add("_maxProjectile", &TurtleAI::_maxProjectile);
    f.Add("_numOfStoneStart", &TurtleAI::_numOfStoneStart);
    f.Add("_increaseStone", &TurtleAI::_increaseStone);
    f.Add("_maxStone", &TurtleAI::_maxStone);
}

void TurtleAI::Awake() {
    if (!_impactRange) _impactRange = std::make_shared<OffsetRange>();
    // The stone counter is seeded here, the projectile counter in OnAIStart; both are in place
    // before the first special skill.
    _numOfStone = _numOfStoneStart;
    SkirmisherAI::Awake();
}

void TurtleAI::OnAIStart() {
    SkirmisherAI::OnAIStart();
    _numOfProj = _numOfProjectileStart;
    if (Character* unit = _character.Get())
        unit->SetProjectileCreatedListener([self = engine::Ref<TurtleAI>(this)](Projectile* p) {
            if (self) self->OnProjectileCreated(p);
        });
}

void TurtleAI::OnProjectileCreated(Projectile* projectile) {
    auto* spawner = dynamic_cast<ProjectileSpawner*>(projectile);
    if (!spawner) return;
    SetChildCount(*spawner, _numOfProj);
    // By default the volley grows 2, 3, 4 and then stays at 4. As with the dragon, the raised
    // count applies to the next spawner and not to this one.
    _numOfProj = std::min(_maxProjectile, _numOfProj + _increaseProjectile);
}

bool TurtleAI::Summon() {
    if (!SummonTroop(_battle.Get(), _character.Get(), _summonedCharId.Get(), _numOfStone)) return false;
    // By default the troops number 2, 4, 6, 8, 10, 12 and then 12 from there on.
    _numOfStone = std::min(_maxStone, _numOfStone + _increaseStone);
    return true;
}

engine::Routine TurtleAI::SummonLater() {
    co_await engine::WaitSeconds(2);
    // The beast can die during the wait, so the test comes after it. A dying beast summons nothing
    // and its counter does not grow.
    if (!IsDying()) Summon();
}

float TurtleAI::OnAI_SpecialSkill(int attackingGroupId, bool) {
    if (attackingGroupId == 0 || _specificSkillAssets.empty()) return 0;
    Character* unit = _character.Get();
    Skill* skills = _skill.Get();
    if (!unit || !skills) return 0;
    const SkillAsset* asset = _specificSkillAssets[size_t(_index) % _specificSkillAssets.size()].Get();
    _index = (_index + 1) % int(_specificSkillAssets.size());
    SkillModel* model = SkillOf(skills, asset);
    if (!model) return 0;  // a skill the beast lacks is passed over
    float wait;
    if (SkillAssetId(asset) == SkillAssetId(_summonSkillAsset.Get())) {
        HeroAIUtils::SetPointTargetAhead(unit, "", 0, unit->BottomPosition(), unit->GetTransform()->Position(), 0.2f);
        // The stones come from a routine, so they appear after Attack below has started. The wait
        // of 3 is longer than the 2 second delay in SummonLater; keep the two in step when
        // changing either.
        StartRoutine(SummonLater());
        wait = 3;
    } else {
        glm::vec3 launch = skills->GetLaunchpad(model->_launchpadType);
        // Keeps the launchpad's x and z but puts the point at height 0, so the target lies
        // straight below or above the launch point.
        glm::vec3 ground{launch.x, 0, launch.z};
        unit->SetTarget(std::make_shared<Target>(std::string(), 0, ground, ground));
        wait = 1;
    }
    // Both branches have set their target by now, and Attack must stay behind them.
    unit->Attack(*model, AttackRole::Aggressive);
    return wait;
}

bool TurtleAI::OnAI_OverrideImpactedPosition(CharClass, glm::vec2& position) {
    Character* unit = _character.Get();
    if (!unit || !_impactRange) return false;
    RandomPointIn(*_impactRange, unit, position);
    return true;
}
