#pragma once
// The words a character id is made of, as enumerations shared by the
// records, the battle and the screens.

#include "engine/core/Fields.h"

enum class CharType { Troop = 0, General = 1, Advisor = 2 };
enum class CharClass { None = 0, Inf = 1, Skr = 2, Cav = 3 };
/// A unit's tag in the battle's tables: one per troop class, then the heroes.
enum class CharTag { Inf = 0, Skr = 1, Cav = 2, Gen = 3, Adv = 4 };
enum class Team { Player = 0, Enemy = 1 };
/// What a technology improves.
enum class TechType { None = 0, Health = 1, Speed = 2, Attack = 3, MeleeAttack = 4, RangeAttack = 5, ChargeAttack = 6 };
/// How a unit's skill reaches its target.
enum class SkillRange { Melee = 0, Ranged = 1, Charge = 2, None = 3 };

inline void DescribeEnum(engine::EnumFields<CharType>& e) {
    e("Troop", CharType::Troop)("General", CharType::General)("Advisor", CharType::Advisor);
}
inline void DescribeEnum(engine::EnumFields<CharClass>& e) {
    e("None", CharClass::None)("Inf", CharClass::Inf)("Skr", CharClass::Skr)("Cav", CharClass::Cav);
}
inline void DescribeEnum(engine::EnumFields<CharTag>& e) {
    e("Inf", CharTag::Inf)("Skr", CharTag::Skr)("Cav", CharTag::Cav)("Gen", CharTag::Gen)("Adv", CharTag::Adv);
}
inline void DescribeEnum(engine::EnumFields<Team>& e) { e("Player", Team::Player)("Enemy", Team::Enemy); }
inline void DescribeEnum(engine::EnumFields<TechType>& e) {
    e("None", TechType::None)("Health", TechType::Health)("Speed", TechType::Speed)("Attack", TechType::Attack)(
        "MeleeAttack", TechType::MeleeAttack)("RangeAttack", TechType::RangeAttack)("ChargeAttack",
                                                                                    TechType::ChargeAttack);
}
inline void DescribeEnum(engine::EnumFields<SkillRange>& e) {
    e("Melee", SkillRange::Melee)("Ranged", SkillRange::Ranged)("Charge", SkillRange::Charge)("None",
                                                                                            SkillRange::None);
}
