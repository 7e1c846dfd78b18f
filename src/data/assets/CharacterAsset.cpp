/*
 * Looks up character data and battle templates in two separate bundle caches, and works out what
 * depends on other data: the team-coloured graphic name, the battle health and shield, and the
 * name and type read from the asset's own name. LoadBundle() and the look-ups share the same
 * static caches.
 */
#include "data/assets/CharacterAsset.h"

#include <cmath>

#include "data/master/DatabaseManager.h"

void CharacterAsset::Describe(engine::Fields<CharacterAsset>& f) {
    f.Base<engine::Asset>().Name("CharacterAsset");
    f.Add("_healthFloatAsset", &CharacterAsset::_healthFloatAsset);
    f.Add("_shieldFloatAsset", &CharacterAsset::_shieldFloatAsset);
    f.Add("_healthStep", &CharacterAsset::_healthStep);
    f.Add("_shieldStep", &CharacterAsset::_shieldStep);
    f.Add("_cardId", &CharacterAsset::_cardId);
    f.Add("_name", &CharacterAsset::_name);
    f.Add("_shieldGraphic", &CharacterAsset::_shieldGraphic);
    f.Add("_type", &CharacterAsset::_type);
    f.Add("_formUnit", &CharacterAsset::_formUnit);
    f.Add("_charSize", &CharacterAsset::_charSize);
    f.Add("_randomGraphicRate", &CharacterAsset::_randomGraphicRate);
    f.Add("graphicId", &CharacterAsset::graphicId);
    // Older assets stored the graphic's name under "graphic".
    f.Add("graphic", &CharacterAsset::graphicId);
}

AssetBundleCache& CharacterAsset::CacheBundle() {
    static AssetBundleCache cache("character_asset");
    return cache;
}

AssetBundleCache& CharacterAsset::ObjectBundle() {
    static AssetBundleCache cache("character");
    return cache;
}

void CharacterAsset::LoadBundle() {
    CacheBundle().Load();
    ObjectBundle().Load();
}

CharacterAsset* CharacterAsset::LoadCharacter(const std::string& charId) {
    return CacheBundle().Find<CharacterAsset>(charId).Get();
}

engine::Template* CharacterAsset::LoadObject(const std::string& name) {
    return ObjectBundle().Find<engine::Template>(name).Get();
}

engine::Template* CharacterAsset::GenerateGraphic(Team team) const {
    std::string name = graphicId;
    const std::string colour = team == Team::Player ? "blue" : "red";
    // Replaces every marker, resuming the search after the inserted colour so that new text is not
    // scanned again. "unit_{c}" becomes "unit_blue" for Team::Player and "unit_red" for any other
    // team.
    for (size_t at = name.find("{c}"); at != std::string::npos; at = name.find("{c}", at + colour.size()))
        name.replace(at, 3, colour);
    return LoadObject(name);
}

DatabaseManager& CharacterAsset::Database() { return DatabaseManager::Current(); }

// The fraction is cut toward zero, not rounded: 120.9 gives 120.
int CharacterAsset::Health() { return int(std::trunc(Database().GetBattleValue(_healthFloatAsset.Get(), true))); }

int CharacterAsset::Shield() { return int(std::trunc(Database().GetBattleValue(_shieldFloatAsset.Get(), false))); }

void CharacterAsset::Refresh() {
    // Overwrites the name and type that were loaded from the stored fields.
    _name = DataAssetName(*this);
    // Without a dot, find() returns npos and substr() keeps the whole name, so a plain "General"
    // is still recognised after lower-casing.
    std::string type = _name.substr(0, _name.find('.'));
    for (char& c : type) c = char(std::tolower(static_cast<unsigned char>(c)));
    _type = type == "advisor" ? CharType::Advisor : type == "general" ? CharType::General : CharType::Troop;
}
