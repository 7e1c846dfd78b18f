#pragma once
// The enumerations that card, character and skill data are written in
// (the words of character ids are shared with the army records).
// Content names the members ("Epic", "OO", "Ranged"); numbers are the
// stored values.

#include <string>

#include "data/army/CharEnums.h"
#include "engine/core/Fields.h"

enum class CardRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
inline void DescribeEnum(engine::EnumFields<CardRarity>& e) {
    e("Common", CardRarity::Common)("Rare", CardRarity::Rare)("Epic", CardRarity::Epic)("Legendary",
                                                                                          CardRarity::Legendary);
}
/// The member name ("Epic"); "" for a value outside the enumeration.
std::string RarityName(CardRarity r);

/// Grid cells one unit takes.
enum class FormUnitEnum { S = 2, M = 4, L = 6 };
inline void DescribeEnum(engine::EnumFields<FormUnitEnum>& e) {
    e("S", FormUnitEnum::S)("M", FormUnitEnum::M)("L", FormUnitEnum::L);
}
/// A unit's size factor.
enum class CharSizeEnum { O = 1, OO = 2, OOOO = 4 };
inline void DescribeEnum(engine::EnumFields<CharSizeEnum>& e) {
    e("O", CharSizeEnum::O)("OO", CharSizeEnum::OO)("OOOO", CharSizeEnum::OOOO);
}

std::string CharTypeName(CharType t);
std::string CharClassName(CharClass c);
std::string TechTypeName(TechType t);

enum class SkillType { Damage = 0, Healing = 1 };
inline void DescribeEnum(engine::EnumFields<SkillType>& e) { e("Damage", SkillType::Damage)("Healing", SkillType::Healing); }
enum class Accuracy { Collision = 0, Miss = 1, Definite = 2, None = 3 };
inline void DescribeEnum(engine::EnumFields<Accuracy>& e) {
    e("Collision", Accuracy::Collision)("Miss", Accuracy::Miss)("Definite", Accuracy::Definite)("None", Accuracy::None);
}
enum class PreferredTarget { Ally = 0, Opponent = 1 };
inline void DescribeEnum(engine::EnumFields<PreferredTarget>& e) {
    e("Ally", PreferredTarget::Ally)("Opponent", PreferredTarget::Opponent);
}
enum class LaunchpadType { Front = 0, Top = 1 };
inline void DescribeEnum(engine::EnumFields<LaunchpadType>& e) { e("Front", LaunchpadType::Front)("Top", LaunchpadType::Top); }

enum class AnimTrigger {
    Idle = 0, Run = 1, Die = 2, Attack1 = 3, Attack2 = 4, Attack3 = 5, Attack4 = 6,
    Shield = 7, Cheer = 8, BlendCheer = 9, BlendTransform = 10, None = 20
};
inline void DescribeEnum(engine::EnumFields<AnimTrigger>& e) {
    e("Idle", AnimTrigger::Idle)("Run", AnimTrigger::Run)("Die", AnimTrigger::Die)("Attack1", AnimTrigger::Attack1)(
        "Attack2", AnimTrigger::Attack2)("Attack3", AnimTrigger::Attack3)("Attack4", AnimTrigger::Attack4)(
        "Shield", AnimTrigger::Shield)("Cheer", AnimTrigger::Cheer)("BlendCheer", AnimTrigger::BlendCheer)(
        "BlendTransform", AnimTrigger::BlendTransform)("None", AnimTrigger::None);
}
std::string AnimTriggerName(AnimTrigger t);
