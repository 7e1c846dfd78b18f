#pragma once
// FootKnightAI and MiniStoneAI: infantry whose groups taunt the opposing
// skirmishers at the start of every skirmisher turn.

#include "battle/ai/InfantryAI.h"

class SkillAsset;

class FootKnightAI : public InfantryAI {
public:
    static void Describe(engine::Fields<FootKnightAI>& f);
    SkillAsset* SpecialSkill() const;

protected:
    std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team) override;

    engine::Ref<SkillAsset> _specialSkill;
};

class MiniStoneAI : public InfantryAI {
public:
    static void Describe(engine::Fields<MiniStoneAI>& f);
    SkillAsset* SpecialSkill() const;

protected:
    std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team) override;

    engine::Ref<SkillAsset> _specialSkill;
};
