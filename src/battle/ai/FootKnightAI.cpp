/*
 * Describes the fields of two infantry AIs and has each create its own group type in
 * OnAI_CreateGroup, so the taunt sits with the group while the unit merely exposes its skill
 * asset.
 */
#include "battle/ai/FootKnightAI.h"

#include "battle/ai/TauntGroupAI.h"
#include "data/assets/SkillAsset.h"

void FootKnightAI::Describe(engine::Fields<FootKnightAI>& f) {
    f.Base<InfantryAI>();
    f.Name("FootKnightAI");
    f.Add("_specialSkill", &FootKnightAI::_specialSkill);
}

SkillAsset* FootKnightAI::SpecialSkill() const { return _specialSkill.Get(); }

// Ownership of the new group passes to the caller; the unit keeps no pointer.
std::unique_ptr<GroupAI> FootKnightAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<FootKnightGroupAI>(charId, team);
}

void MiniStoneAI::Describe(engine::Fields<MiniStoneAI>& f) {
    f.Base<InfantryAI>();
    f.Name("MiniStoneAI");
    f.Add("_specialSkill", &MiniStoneAI::_specialSkill);
}

SkillAsset* MiniStoneAI::SpecialSkill() const { return _specialSkill.Get(); }

std::unique_ptr<GroupAI> MiniStoneAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<MiniStoneGroupAI>(charId, team);
}
