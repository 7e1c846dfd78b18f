/*
 * Holds a unit's skills and decides which comes next and when. Awake turns the template's entries
 * into the models in _skills; Start calls SetupSkills, which indexes them by hash id and fills
 * both rotations with positions in _skills. Update then runs one cool-down clock, _delayTick,
 * which CanUse compares with a skill's delay and UseSkill sets back to zero. Lookups return
 * pointers into _skills, so they last only until that vector is refilled or grows.
 */
#include "battle/unit/Skill.h"

#include "battle/BattleTimeManager.h"
#include "battle/driver/Battle.h"
#include "battle/unit/Character.h"
#include "battle/unit/SkillBuffs.h"
#include "data/catalogue/Configs.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/util/RandomSource.h"

void SkillEntry::Describe(engine::Fields<SkillEntry>& f) {
    f.Add("skill", &SkillEntry::skill).Required();
    f.Add("trigger", &SkillEntry::trigger);
}

Skill::Skill() = default;
Skill::~Skill() = default;

void Skill::Describe(engine::Fields<Skill>& f) {
    f.Base<engine::Component>();
    f.Add("launchpadFront", &Skill::_launchpadFront);
    f.Add("launchpadTop", &Skill::_launchpadTop);
    f.Add("randomSeek", &Skill::_randomSeek);
    f.Add("aggressiveOrder", &Skill::_aggressiveOrder);
    f.Add("defensiveOrder", &Skill::_defensiveOrder);
    f.Add("skills", &Skill::_entries);
}

void Skill::Awake() {
    _timeManager = BattleTimeManager::Instance();
    _battle = Battle::Instance();
    _character = GetComponent<Character>();
    // One launch point serves both kinds when the template gives only one.
    if (_launchpadFront.Get() && !_launchpadTop.Get())
        _launchpadTop = _launchpadFront;
    else if (_launchpadTop.Get() && !_launchpadFront.Get())
        _launchpadFront = _launchpadTop;
    _skills.clear();
    _skills.reserve(_entries.size());
    for (const SkillEntry& e : _entries) _skills.emplace_back(e.skill.Get(), e.trigger);
}

void Skill::Start() {
    // Tries again here in case the time manager did not exist yet when Awake ran.
    if (!_timeManager.Get()) _timeManager = BattleTimeManager::Instance();
    SetupSkills();
}

void Skill::SetupSkills() {
    _skillById.clear();
    _offensiveSkills.Clear();
    _defensiveSkills.Clear();
    std::unordered_map<int, size_t> byTrigger;
    for (size_t i = 0; i < _skills.size(); ++i) {
        SkillModel& s = _skills[i];
        // A stored hash id of 0 counts as not set.
        int id = s._hashId != 0 ? s._hashId : s.GenHashId();
        // If two skills share an id, emplace keeps the first, the same one that the scan in
        // GetSkill finds.
        _skillById.emplace(id, i);
        byTrigger.emplace(int(s._animTrigger), i);  // the first skill of a trigger wins
    }
    auto fill = [&](const std::vector<AnimTrigger>& order, CircleList<int>& rotation) {
        for (AnimTrigger t : order) {
            auto it = byTrigger.find(int(t));
            // Triggers without a skill, or whose skill has an empty id, are left out, so a
            // rotation can be shorter than its order. A trigger listed twice is pushed twice:
            // Attack1, Attack2, Attack1 with no skill for Attack2 gives two entries for the same
            // skill.
            if (it != byTrigger.end() && !_skills[it->second]._skillId.empty()) rotation.Push(int(it->second));
        }
    };
    fill(_aggressiveOrder, _offensiveSkills);
    fill(_defensiveOrder, _defensiveSkills);
    // Starts the clock full, so a skill with a delay of up to 99999 can be used at once.
    _delayTick = 99999;
    int offensive = 0, defensive = 0;
    if (Configs::USE_RANDOM_VAR && _randomSeek) {
        auto& rng = engine::RandomSource::Default().Gameplay();
        if (!_aggressiveOrder.empty()) offensive = rng.Range(0, int(_aggressiveOrder.size()));
        if (_defensiveOrder.size() > 1) defensive = rng.Range(0, int(_defensiveOrder.size()) - 1);
    }
    _offensiveSkills.Seek(offensive);
    _defensiveSkills.Seek(defensive);
    // From here on GetSkill by hash id trusts _skillById, so the map must be filled before this is
    // set.
    _setUp = true;
}

SkillModel* Skill::FirstSkill() { return _skills.empty() ? nullptr : &_skills.front(); }

SkillModel* Skill::OffensiveSkill() {
    if (_offensiveSkills.Count() == 0) return nullptr;
    int i = _offensiveSkills.Top();
    // The range check turns the "none" index -1 into null, and also an index left over if _skills
    // has shrunk through SkillModels().
    return i >= 0 && size_t(i) < _skills.size() ? &_skills[size_t(i)] : nullptr;
}

SkillModel* Skill::DefensiveSkill() {
    if (_defensiveSkills.Count() == 0) return nullptr;
    int i = _defensiveSkills.Top();
    return i >= 0 && size_t(i) < _skills.size() ? &_skills[size_t(i)] : nullptr;
}

void Skill::MoveNextOffensive() { _offensiveSkills.Next(); }
void Skill::MoveNextDefensive() { _defensiveSkills.Next(); }

SkillModel* Skill::GetSkill(int hashId) {
    if (!_setUp) {
        // Before the first frame (a unit set up and fired in the same frame).
        for (SkillModel& s : _skills)
            if ((s._hashId != 0 ? s._hashId : s.GenHashId()) == hashId) return &s;
        return nullptr;
    }
    auto it = _skillById.find(hashId);
    return it == _skillById.end() ? nullptr : &_skills[it->second];
}

SkillModel* Skill::GetSkill(const std::string& skillId) {
    for (SkillModel& s : _skills)
        if (s._skillId == skillId) return &s;
    return nullptr;
}

SkillModel* Skill::GetSkill(AnimTrigger trigger) {
    for (SkillModel& s : _skills)
        if (s._animTrigger == trigger) return &s;
    return nullptr;
}

// The clock is shared: using one skill holds back all the others until their own delays have
// passed.
bool Skill::CanUse(const SkillModel& skill) const { return _delayTick >= skill._delay; }

// Neither tests CanUse nor moves a rotation; those steps are left to the caller.
void Skill::UseSkill(SkillModel& skill) {
    _skillUsing = &skill;
    _delayTick = 0;
}

void Skill::ResetDelayTick_ForNextTurn() { _delayTick = 99999; }

glm::vec3 Skill::GetLaunchpad(LaunchpadType type) const {
    engine::Transform* t = type == LaunchpadType::Top ? _launchpadTop.Get() : _launchpadFront.Get();
    // Without a launch point the unit's own position serves.
    return t ? t->Position() : GetTransform()->Position();
}

void Skill::Update() {
    BattleTimeManager* clock = _timeManager.Get();
    if (!clock) return;
    float bonus = 0;
    if (Character* c = _character.Get()) bonus = AttackSpeedBonus(c->GetBuffstats());
    // The bonus speeds up the clock and leaves the delays alone: with a bonus of 0.5, a delay of 3
    // is over after 2 units of battle time.
    _delayTick += (1 + bonus) * clock->DeltaTime();
}
