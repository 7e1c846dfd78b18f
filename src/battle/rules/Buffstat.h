#pragma once
// Buffstat: a bonus a unit carries for a number of turns. The driver ticks
// every buff at the start of a turn and drops the expired ones at its end;
// while a buff lasts, the damage rule adds it to each attack whose skill
// range, preferred target and attacker role pass its filter. Two kinds add
// damage: a fixed value or share of the attack (Buffstat_Value, left by a
// projectile's impact) and the fire cavalry's growing bonus
// (Buffstat_DamFireCav). Plain records, held by shared pointer in the
// unit's buff list; designer data can hold one as a template to copy from.

#include "engine/core/Fields.h"

enum class BuffType { Damage = 0, Hitpoints = 1, AtkSpeed = 2 };
inline void DescribeEnum(engine::EnumFields<BuffType>& e) {
    e("Damage", BuffType::Damage)("Hitpoints", BuffType::Hitpoints)("AtkSpeed", BuffType::AtkSpeed);
}

/// Which attacks a buff applies to: three groups of bits (skill range,
/// the skill's preferred target, the attacker's role). A group with no bit
/// set lets every attack through; otherwise one of its bits must match.
enum class BuffFilter : int {
    None = 0,
    SkillMelee = 2,
    SkillRanged = 4,
    SkillCharge = 8,
    TargetOpponent = 16,
    TargetAlly = 32,
    RoleAggressive = 64,
    RoleDefensive = 128,
    ALL = 254,
};
inline void DescribeEnum(engine::EnumFields<BuffFilter>& e) {
    e("None", BuffFilter::None)("SkillMelee", BuffFilter::SkillMelee)("SkillRanged", BuffFilter::SkillRanged)(
        "SkillCharge", BuffFilter::SkillCharge)("TargetOpponent", BuffFilter::TargetOpponent)(
        "TargetAlly", BuffFilter::TargetAlly)("RoleAggressive", BuffFilter::RoleAggressive)(
        "RoleDefensive", BuffFilter::RoleDefensive)("ALL", BuffFilter::ALL)
        .Flags();
}
constexpr BuffFilter operator|(BuffFilter a, BuffFilter b) { return BuffFilter(int(a) | int(b)); }
constexpr bool HasBits(BuffFilter f, BuffFilter bits) { return (int(f) & int(bits)) != 0; }

class Buffstat {
public:
    Buffstat() = default;
    virtual ~Buffstat() = default;
    Buffstat(const Buffstat&) = default;
    Buffstat& operator=(const Buffstat&) = default;

    static void Describe(engine::Fields<Buffstat>& f);

    /// Copies the designer fields (filter, type, turns) into target; its
    /// turn count so far is left alone.
    virtual void CloneTo(Buffstat& target) const;
    virtual float Percent() const { return 0; }
    virtual float Value() const { return 0; }

    void Tick() { ++_turnTick; }
    /// The buff has been ticked exactly its number of turns.
    bool IsExpired() const { return _turnTick == _turnCount; }
    void Reset() { _turnTick = 0; }

    BuffType Type() const { return _buffType; }
    BuffFilter GetBuffFilter() const { return _buffFilter; }
    void SetBuffFilter(BuffFilter filter) { _buffFilter = filter; }
    int TurnCount() const { return _turnCount; }
    void SetTurnCount(int turns) { _turnCount = turns; }
    int TurnTick() const { return _turnTick; }

protected:
    BuffFilter _buffFilter = BuffFilter::None;
    BuffType _buffType = BuffType::Damage;
    int _turnCount = 1;
    int _turnTick = 0;
};

/// A damage bonus given as a fixed value or as a share of the attack's
/// base damage (0.2 is a fifth).
class Buffstat_Value : public Buffstat {
public:
    static void Describe(engine::Fields<Buffstat_Value>& f);

    /// Target must be a Buffstat_Value; any other kind throws std::bad_cast.
    void CloneTo(Buffstat& target) const override;
    float Percent() const override { return _percent; }
    float Value() const override { return _value; }
    bool UsePercent() const { return _usePercent; }

    void SetType(BuffType type) { _buffType = type; }
    void SetUsePercent(bool use) { _usePercent = use; }
    void SetValue(float value) { _value = value; }
    void SetPercent(float percent) { _percent = percent; }

private:
    bool _usePercent = false;
    float _value = 0;
    float _percent = 0;
};

/// The fire cavalry's damage increase, a share of the skill's damage.
class Buffstat_DamFireCav : public Buffstat {
public:
    static void Describe(engine::Fields<Buffstat_DamFireCav>& f);

    /// Target must be a Buffstat_DamFireCav; any other kind throws std::bad_cast.
    void CloneTo(Buffstat& target) const override;
    float IncreaseDamagePercent() const { return _incrDamPercent; }
    void SetIncreaseDamagePercent(float percent) { _incrDamPercent = percent; }

    void SetType(BuffType type) { _buffType = type; }

private:
    float _incrDamPercent = 0;
};
