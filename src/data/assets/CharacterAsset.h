#pragma once
// CharacterAsset: one character's data, named by its character id, in the
// "character_asset" bundle. Its health and shield are not stored here: the
// asset names float values whose numbers come from the battle value table.
// Unit graphics and the shared battle objects are templates in "character".

#include <string>

#include "data/assets/AssetBundleCache.h"
#include "data/assets/AssetEnums.h"
#include "data/master/ValueAssets.h"
#include "engine/content/Template.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

class DatabaseManager;

class CharacterAsset : public engine::Asset {
public:
    engine::Ref<FloatValueAsset> _healthFloatAsset;
    engine::Ref<FloatValueAsset> _shieldFloatAsset;
    float _healthStep = 1.1f;
    float _shieldStep = 1.1f;
    std::string _cardId;
    std::string _name;
    engine::Ref<engine::Sprite> _shieldGraphic;
    CharType _type = CharType::Troop;
    FormUnitEnum _formUnit = FormUnitEnum::S;
    CharSizeEnum _charSize = CharSizeEnum::O;
    float _randomGraphicRate = 0.6f;
    /// The unit graphic's template name; "{c}" stands for the team colour.
    std::string graphicId;

    static AssetBundleCache& CacheBundle();
    static AssetBundleCache& ObjectBundle();
    /// Starts loading both bundles.
    static void LoadBundle();
    static CharacterAsset* LoadCharacter(const std::string& charId);
    static engine::Template* LoadObject(const std::string& name);

    /// The unit graphic for a team ("{c}" becomes "blue" or "red"); null when absent.
    engine::Template* GenerateGraphic(Team team) const;
    /// Battle values, truncated; 0 when the value is missing.
    int Health();
    int Shield();
    /// The master-data holder of the data root.
    DatabaseManager& Database();
    /// Takes the name and type from the asset's own name.
    void Refresh();

    static void Describe(engine::Fields<CharacterAsset>& f);
};
