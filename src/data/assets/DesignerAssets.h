/*
 * Declares data records whose Describe functions bind stored keys to members, linked to each other
 * by references. A check sheet points at one character's id, card, character and skill assets,
 * while both country tables point at CountryCodeAsset entries. Apart from registration and
 * loading, the logic is limited to simple queries: warning flags read from message text, and tier
 * tests by country code.
 */
#pragma once
// Assets that serve the designers' tools only: character check sheets,
// note pages and the country tables. The game keeps them as plain data.

#include <string>
#include <vector>

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/SkillAsset.h"
#include "engine/core/Asset.h"
#include "foundation/utility/referencevalue/StringAsset.h"

// Check sheet for one character. Each of its four areas (id, asset, card, skill) pairs a header
// with a message, and the message doubles as the state: an empty one means there is no warning to
// show.
class CharacterResourceAsset : public engine::Asset {
public:
    std::string _headerId, _headerAsset, _headerCard, _headerSkill;
    std::string _checkIdMessage, _checkAssetMessage, _checkCardMessage, _checkSkillMessage;
    // The warning queries read the message strings alone and do not look at these references, so
    // changing a reference does not by itself raise or clear a warning.
    engine::Ref<Qirv::ReferenceValue::StringAsset> _charIdAsset;
    engine::Ref<Qirv::ReferenceValue::StringAsset> _cardIdAsset;
    engine::Ref<CharacterAsset> _characterAsset;
    engine::Ref<CardAsset> _cardAsset;
    std::vector<engine::Ref<SkillAsset>> _skills;

    bool ShowWarning_Id() const { return !_checkIdMessage.empty(); }
    bool ShowWarning_Asset() const { return !_checkAssetMessage.empty(); }
    bool ShowWarning_Card() const { return !_checkCardMessage.empty(); }
    bool ShowWarning_Skill() const { return !_checkSkillMessage.empty(); }

    static void Describe(engine::Fields<CharacterResourceAsset>& f);
};

// A page of free text with a list of assets. The references are to the base Asset type, so one
// page can mix assets of different kinds.
class AssetInlineEditor : public engine::Asset {
public:
    std::string Notes;
    std::vector<engine::Ref<engine::Asset>> Assets;
    static void Describe(engine::Fields<AssetInlineEditor>& f) {
        f.Base<engine::Asset>().Name("AssetInlineEditor");
        f.Add("Notes", &AssetInlineEditor::Notes);
        f.Add("Assets", &AssetInlineEditor::Assets);
    }
};

class CountryCodeAsset : public engine::Asset {
public:
    std::string CountryName;
    // The tier tests compare against this code exactly, including letter case.
    std::string CodeAlpha_2;
    std::string CodeAlpha_3;
    // An int keeps no leading zeros: a code written as 040 is held as 40.
    int CodeNumeric = 0;
    static void Describe(engine::Fields<CountryCodeAsset>& f) {
        f.Base<engine::Asset>().Name("CountryCodeAsset");
        f.Add("CountryName", &CountryCodeAsset::CountryName);
        f.Add("CodeAlpha_2", &CountryCodeAsset::CodeAlpha_2);
        f.Add("CodeAlpha_3", &CountryCodeAsset::CodeAlpha_3);
        f.Add("CodeNumeric", &CountryCodeAsset::CodeNumeric);
    }
};

class CountryCodesAsset : public engine::Asset {
public:
    std::vector<engine::Ref<CountryCodeAsset>> _countryCodes;
    static void Describe(engine::Fields<CountryCodesAsset>& f) {
        f.Base<engine::Asset>().Name("CountryCodesAsset");
        f.Add("_countryCodes", &CountryCodesAsset::_countryCodes);
    }
};

class CountryTiersAsset : public engine::Asset {
public:
    // The lists hold references, so one country entry can stand in several tiers. Nothing here
    // enforces a single tier, and each test looks at its own list alone.
    std::vector<engine::Ref<CountryCodeAsset>> _tier1, _tier2, _tier3, _tier4;
    static CountryTiersAsset* Load();
    bool IsInTier1(const std::string& alpha2) const { return In(_tier1, alpha2); }
    bool IsInTier2(const std::string& alpha2) const { return In(_tier2, alpha2); }
    bool IsInTier3(const std::string& alpha2) const { return In(_tier3, alpha2); }
    static void Describe(engine::Fields<CountryTiersAsset>& f);

private:
    static bool In(const std::vector<engine::Ref<CountryCodeAsset>>& tier, const std::string& alpha2);
};
