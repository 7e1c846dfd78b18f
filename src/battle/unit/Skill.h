#pragma once
// Skill: a unit's skills, two rotations of them (one for attacking, one
// for answering an attacker) and the cool-down clock that decides when the
// unit may attack again; it also gives the launch points of the unit's
// projectiles. The unit's AI and the group AIs pick skills and ask the
// clock; an advisor carries one for its skill list and launch points only.
//
// The template lists the skill entries (asset and animation trigger); the
// battle fills their values for the unit's level after instantiation. The
// rotations are built on the first frame, from the two orders of triggers.

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "data/assets/AssetEnums.h"
#include "data/models/SkillModel.h"
#include "engine/core/Component.h"
#include "foundation/collections/CircleList.h"

class Battle;
class BattleTimeManager;
class Character;
namespace engine {
class Transform;
}

/// One skill of a unit template: the skill's asset and the animation
/// trigger that plays it.
struct SkillEntry {
    static void Describe(engine::Fields<SkillEntry>& f);
    engine::Ref<SkillAsset> skill;
    AnimTrigger trigger = AnimTrigger::Attack1;
    bool operator==(const SkillEntry&) const = default;
};

class Skill : public engine::Component {
public:
    static constexpr float RangeMelee = 1.0f;
    static constexpr float RangeRanged = 9.0f;
    static constexpr float RangeCharge = 5.0f;

    Skill();
    ~Skill() override;

    static void Describe(engine::Fields<Skill>& f);

    std::vector<SkillModel>& SkillModels() { return _skills; }
    const std::vector<SkillModel>& SkillModels() const { return _skills; }
    /// The first skill, or null.
    SkillModel* FirstSkill();
    /// The skill at the attacking rotation's cursor, or null.
    SkillModel* OffensiveSkill();
    SkillModel* DefensiveSkill();
    void MoveNextOffensive();
    void MoveNextDefensive();

    SkillModel* GetSkill(int hashId);
    SkillModel* GetSkill(const std::string& skillId);
    SkillModel* GetSkill(AnimTrigger trigger);

    bool CanUse(const SkillModel& skill) const;
    void UseSkill(SkillModel& skill);
    SkillModel* UsingSkill() const { return _skillUsing; }
    void ResetDelayTick_ForNextTurn();
    float DelayTick() const { return _delayTick; }

    /// World position of the launch point of that type.
    glm::vec3 GetLaunchpad(LaunchpadType type) const;
    void SetCharUid(int uid) { _charUid = uid; }
    int CharUid() const { return _charUid; }
    /// Builds the lookups and the rotations; run on the first frame.
    void SetupSkills();
    /// The rotations' sizes (tests and debug texts read them).
    int OffensiveCount() const { return _offensiveSkills.Count(); }
    int DefensiveCount() const { return _defensiveSkills.Count(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _launchpadFront;
    engine::Ref<engine::Transform> _launchpadTop;
    bool _randomSeek = false;
    std::vector<AnimTrigger> _aggressiveOrder;
    std::vector<AnimTrigger> _defensiveOrder;
    std::vector<SkillEntry> _entries;
    std::vector<SkillModel> _skills;
    std::unordered_map<int, size_t> _skillById;
    // Rotations hold indices into _skills (-1 is "none").
    CircleList<int> _offensiveSkills{CircleList<int>::FixType::Reset};
    CircleList<int> _defensiveSkills{CircleList<int>::FixType::Reset};
    engine::Ref<BattleTimeManager> _timeManager;
    engine::Ref<Battle> _battle;
    engine::Ref<Character> _character;
    SkillModel* _skillUsing = nullptr;
    int _charUid = 0;
    float _delayTick = 99999;
    bool _setUp = false;
};
