#pragma once
// Chests: a group asset per chest kind ("Chest.Fire") holding one level
// record per chest id ("Chest.Fire.3").

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

class ChestInfoAsset : public engine::Asset {
public:
    std::string ChestId;
    int League = 0;
    bool Manual = false;
    int Gold = 0;
    int GoldVariant = 0;
    int CardCount = 0;
    int DifferentCard = 0;
    double RareRatio = 10;
    double EpicRatio = 100;
    double LegendRatio = 4000;
    std::string EventTags;

    /// Whole cards of each rarity the chest guarantees.
    int Rare() const { return Whole(RareRatio); }
    int Epic() const { return Whole(EpicRatio); }
    int Legend() const { return Whole(LegendRatio); }
    /// The chance of one more card of that rarity.
    double RareChance() const { return Fraction(RareRatio); }
    double EpicChance() const { return Fraction(EpicRatio); }
    double LegendChance() const { return Fraction(LegendRatio); }

    static void Describe(engine::Fields<ChestInfoAsset>& f);

private:
    int Whole(double ratio) const;
    double Fraction(double ratio) const;
};

class ChestInfoGroupAsset : public engine::Asset {
public:
    std::string ChestGroupId;
    std::string DisplayName;
    std::string DisplayDamagedName;
    std::string SkinName;
    std::string SkinDamagedName;
    engine::Ref<engine::Sprite> displayImgLeagueInfo;
    /// The chest's animation rig (a template name).
    std::string SkeletonDataAsset;
    std::vector<engine::Ref<ChestInfoAsset>> Data;
    static void Describe(engine::Fields<ChestInfoGroupAsset>& f);
};

class ChestInfo_Container : public engine::Asset {
public:
    engine::OrderedMap<std::string, engine::Ref<ChestInfoGroupAsset>> ChestGroups;

    /// The group of a chest id (its first two dotted parts); null when absent
    /// or when the id has fewer than two parts.
    ChestInfoGroupAsset* GetChestInfoGroup(const std::string& chestId) const;
    /// The level record whose ChestId is the whole id; null when none.
    ChestInfoAsset* GetChestInfo(const std::string& chestId) const;
    engine::OrderedMap<std::string, engine::Ref<ChestInfoAsset>> GetDataObject() const;

    static void Describe(engine::Fields<ChestInfo_Container>& f) {
        f.Base<engine::Asset>().Name("ChestInfo_Container");
        f.Add("ChestGroups", &ChestInfo_Container::ChestGroups);
    }
};
