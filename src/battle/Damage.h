#pragma once
// Damage: one hit or heal on its way to a unit. The unit that fires makes
// it (its skill's amount, who owns the skill and that unit's class, for the
// counter rule), the projectile that carries it adds itself as the actor,
// and the damage rule applies it to the unit it reaches.

#include <string>

#include "data/assets/AssetEnums.h"

class Damage {
public:
    Damage() = default;
    Damage(const Damage& other) { CopyFrom(other); }
    Damage& operator=(const Damage& other) {
        CopyFrom(other);
        return *this;
    }

    void CopyFrom(const Damage& other);

    SkillType _skillType = SkillType::Damage;
    float _value = 0;
    /// Character id of the unit that owns the skill.
    std::string _owner;
    int _ownerId = 0;
    CharClass _ownerClass = CharClass::None;
    /// Scene name of what delivered it (the projectile).
    std::string _actor;
    int _actorId = 0;
    Team _team = Team::Player;
};
