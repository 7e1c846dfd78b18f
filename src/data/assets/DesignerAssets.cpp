/*
 * Registers the stored fields of the character check sheet and the country tiers, loads the tier
 * table from the resources, and tests whether a country belongs to a given tier.
 */
#include "data/assets/DesignerAssets.h"

#include "engine/content/Resources.h"

void CharacterResourceAsset::Describe(engine::Fields<CharacterResourceAsset>& f) {
    using C = CharacterResourceAsset;
    // Fields are registered under the strings given here, not the C++ member names, so a member
    // can be renamed as long as its string stays the same.
    f.Base<engine::Asset>().Name("CharacterResourceAsset");
    f.Add("_headerId", &C::_headerId);
    f.Add("_headerAsset", &C::_headerAsset);
    f.Add("_headerCard", &C::_headerCard);
    f.Add("_headerSkill", &C::_headerSkill);
    f.Add("_checkIdMessage", &C::_checkIdMessage);
    f.Add("_checkAssetMessage", &C::_checkAssetMessage);
    f.Add("_checkCardMessage", &C::_checkCardMessage);
    f.Add("_checkSkillMessage", &C::_checkSkillMessage);
    f.Add("_charIdAsset", &C::_charIdAsset);
    f.Add("_cardIdAsset", &C::_cardIdAsset);
    f.Add("_characterAsset", &C::_characterAsset);
    f.Add("_cardAsset", &C::_cardAsset);
    f.Add("_skills", &C::_skills);
}

CountryTiersAsset* CountryTiersAsset::Load() { return engine::Resources::Load<CountryTiersAsset>("CountryTiersAsset").Get(); }

void CountryTiersAsset::Describe(engine::Fields<CountryTiersAsset>& f) {
    f.Base<engine::Asset>().Name("CountryTiersAsset");
    f.Add("_tier1", &CountryTiersAsset::_tier1);
    f.Add("_tier2", &CountryTiersAsset::_tier2);
    f.Add("_tier3", &CountryTiersAsset::_tier3);
    f.Add("_tier4", &CountryTiersAsset::_tier4);
}

// Scans the tier in order and skips null entries. The comparison is exact, so "us" does not match
// "US", and an empty code matches an entry whose own code was left empty.
bool CountryTiersAsset::In(const std::vector<engine::Ref<CountryCodeAsset>>& tier, const std::string& alpha2) {
    for (const auto& c : tier)
        if (c && c->CodeAlpha_2 == alpha2) return true;
    return false;
}
