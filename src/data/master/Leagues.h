/*
 * A league is one row of the container's list, filled through Describe, with its icon fetched
 * later by Id.
 */
#pragma once
// Leagues: glory thresholds, win gold and shop card counts per league.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

// A forward declaration is enough here, because Describe and Icon are defined in the source file,
// which includes the full card type.
class CardAsset;

class LeagueData {
public:
    std::vector<engine::Ref<CardAsset>> Cards;
    int GpRequired = 0;
    int GpBuffer = 0;
    int WinGold = 0;
    int ShopCardCommon = 0;
    int ShopCardCommonVar = 0;
    int ShopCardRare = 0;
    int ShopCardRareVar = 0;
    int ShopCardEpic = 0;
    int ShopCardEpicVar = 0;
    std::string Id;
    std::string Name;

    /// The league's icon, "LeagueIcons/Icon." + Id, loaded once.
    engine::Sprite* Icon();

    static void Describe(engine::Fields<LeagueData>& f);
    // Compares Id, GpRequired and Cards only; the icon cache plays no part.
    bool operator==(const LeagueData& o) const { return Id == o.Id && GpRequired == o.GpRequired && Cards == o.Cards; }

private:
    engine::Ref<engine::Sprite> _icon;
    // Tells "not tried yet" from "tried and found nothing", which a null _icon alone cannot.
    bool _iconLoaded = false;
};

class LeagueContainerAsset : public engine::Asset {
public:
    std::vector<LeagueData> Leagues;
    // Hands out the asset's own list, not a copy, so a change made through it changes the asset.
    std::vector<LeagueData>& GetDataObject() { return Leagues; }
    static void Describe(engine::Fields<LeagueContainerAsset>& f) {
        f.Base<engine::Asset>().Name("LeagueContainerAsset");
        f.Add("Leagues", &LeagueContainerAsset::Leagues);
    }
};
