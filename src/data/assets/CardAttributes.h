#pragma once
// Card attributes: each card lists the values its card screen shows
// ("Attribute." + card id in the "card" bundle), each drawn in a shared
// format ("AttributeFormat/<id>": icon, phrase, growth rate, suffix).

#include <string>
#include <utility>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "data/master/ValueAssets.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

class CardAttributeFormat : public engine::Asset {
public:
    engine::Ref<engine::Sprite> icon;
    std::string displayName;
    std::string phrase;
    float grownRate = 0;
    std::string suffix;
    static void Describe(engine::Fields<CardAttributeFormat>& f) {
        f.Base<engine::Asset>().Name("CardAttributeFormat");
        f.Add("icon", &CardAttributeFormat::icon);
        f.Add("displayName", &CardAttributeFormat::displayName);
        f.Add("phrase", &CardAttributeFormat::phrase);
        f.Add("grownRate", &CardAttributeFormat::grownRate);
        f.Add("suffix", &CardAttributeFormat::suffix);
    }
};

class AttributeData {
public:
    std::string formatId;
    engine::Ref<FloatValueAsset> baseAssetValue;
    TechType techType = TechType::None;

    /// The value asset's own Value (not the battle table); 0 when unset.
    float baseValue() const { return baseAssetValue ? baseAssetValue->Value : 0.f; }
    /// "AttributeFormat/" + formatId, loaded on first use.
    CardAttributeFormat* Format();
    void UpdateFormat();
    /// The format's growth rate is above 1.
    bool CanGrow();

    /// The designer's choices: label and format id.
    static const std::vector<std::pair<std::string, std::string>>& AttributesList();

    static void Describe(engine::Fields<AttributeData>& f) {
        f.Name("AttributeData");
        f.Add("formatId", &AttributeData::formatId);
        f.Add("baseAssetValue", &AttributeData::baseAssetValue);
        f.Add("techType", &AttributeData::techType);
    }
    bool operator==(const AttributeData& o) const {
        return formatId == o.formatId && baseAssetValue == o.baseAssetValue && techType == o.techType;
    }

private:
    engine::Ref<CardAttributeFormat> _format;
};

/// The name keeps its historical spelling: stored content refers to it.
class CardAtributeAsset : public engine::Asset {
public:
    std::vector<AttributeData> attributes;
    static CardAtributeAsset* Load(const std::string& cardId);
    static void Describe(engine::Fields<CardAtributeAsset>& f) {
        f.Base<engine::Asset>().Name("CardAtributeAsset");
        f.Add("attributes", &CardAtributeAsset::attributes);
    }
};
