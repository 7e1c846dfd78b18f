#pragma once
// The research catalogue: one asset per technology (its name is the tech
// id), grouped into six lists, and the cost of each research level, shared
// by every technology.

#include <string>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "data/assets/CardAttributes.h"
#include "data/master/ValueAssets.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

class TechAsset : public engine::Asset {
public:
    engine::Ref<engine::Sprite> icon;
    std::string name;
    TechType type = TechType::Health;
    std::string description;
    engine::Ref<CardAtributeAsset> attribute;
    /// Its Value is the tech's gain per level.
    engine::Ref<FloatValueAsset> stepValueAsset;

    std::string Id() const { return DataAssetName(*this); }
    CardAtributeAsset* AttributeAsset() const { return attribute.Get(); }
    TechType Type() const { return type; }
    float Step() const { return stepValueAsset ? stepValueAsset->Value : 0.f; }
    const std::string& ItemName() const { return name; }
    engine::Sprite* Icon() const { return icon.Get(); }
    const std::string& Description() const { return description; }

    static void Describe(engine::Fields<TechAsset>& f) {
        f.Base<engine::Asset>().Name("TechAsset");
        f.Add("icon", &TechAsset::icon);
        f.Add("name", &TechAsset::name);
        // "type" names the asset class in content files, so the field goes by another name there.
        f.Add("techType", &TechAsset::type);
        f.Add("description", &TechAsset::description);
        f.Add("attribute", &TechAsset::attribute);
        f.Add("stepValueAsset", &TechAsset::stepValueAsset);
    }
};

class ResearchItemsAsset : public engine::Asset {
public:
    std::vector<engine::Ref<TechAsset>> InfantryItems, SkirmisherItems, CalvaryItems, GeneralItems, AdvisorItems,
        ManagementItems;
    /// The shipped catalogue "ResearchItems"; null when it is not shipped.
    static ResearchItemsAsset* Load();
    static void Describe(engine::Fields<ResearchItemsAsset>& f) {
        f.Base<engine::Asset>().Name("ResearchItemsAsset");
        f.Add("InfantryItems", &ResearchItemsAsset::InfantryItems);
        f.Add("SkirmisherItems", &ResearchItemsAsset::SkirmisherItems);
        f.Add("CalvaryItems", &ResearchItemsAsset::CalvaryItems);
        f.Add("GeneralItems", &ResearchItemsAsset::GeneralItems);
        f.Add("AdvisorItems", &ResearchItemsAsset::AdvisorItems);
        f.Add("ManagementItems", &ResearchItemsAsset::ManagementItems);
    }
};

/// One research level: asset "<anything>.<level>" holds the price, time,
/// player level needed and experience of going from level - 1 to level.
class ResearchUpgradeAsset : public engine::Asset {
public:
    int Cost = 0;
    double Time = 0;
    int LevelReq = 0;
    int ExpGain = 0;
    /// The integer after the name's last "."; 0 when there is none.
    int Level() const;
    static void Describe(engine::Fields<ResearchUpgradeAsset>& f) {
        f.Base<engine::Asset>().Name("ResearchUpgradeAsset");
        f.Add("Cost", &ResearchUpgradeAsset::Cost);
        f.Add("Time", &ResearchUpgradeAsset::Time);
        f.Add("LevelReq", &ResearchUpgradeAsset::LevelReq);
        f.Add("ExpGain", &ResearchUpgradeAsset::ExpGain);
    }
};

class ResearchCostData_Container : public engine::Asset {
public:
    std::vector<engine::Ref<ResearchUpgradeAsset>> ResearchUpgradeData;
    /// Asset name to asset.
    engine::OrderedMap<std::string, engine::Ref<ResearchUpgradeAsset>> GetDataObject() const;
    static ResearchCostData_Container* Load();
    static void Describe(engine::Fields<ResearchCostData_Container>& f) {
        f.Base<engine::Asset>().Name("ResearchCostData_Container");
        f.Add("ResearchUpgradeData", &ResearchCostData_Container::ResearchUpgradeData);
    }
};
