#pragma once
// The rest of the master-data family: clan icons, shop data as the back
// end would send it, and the level badge's skins live beside the look-up
// assets.

#include <string>
#include <vector>

#include "data/records/ShopItemData.h"
#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

struct ClanIconInfo {
    std::string ClanIconId;
    engine::Ref<engine::Sprite> ClanIconImage;
    static void Describe(engine::Fields<ClanIconInfo>& f) {
        f.Name("ClanIconInfo");
        f.Add("ClanIconId", &ClanIconInfo::ClanIconId);
        f.Add("ClanIconImage", &ClanIconInfo::ClanIconImage);
    }
    bool operator==(const ClanIconInfo&) const = default;
};

class ClanIconGroupAsset : public engine::Asset {
public:
    std::vector<ClanIconInfo> Data;
    /// Icon id to image, built on first use; a later duplicate wins.
    const engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& IconDict();
    static void Describe(engine::Fields<ClanIconGroupAsset>& f) {
        f.Base<engine::Asset>().Name("ClanIconGroupAsset");
        f.Add("Data", &ClanIconGroupAsset::Data);
    }

private:
    engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> _iconDict;
    bool _built = false;
};

struct ShopServerData {
    std::string Date;
    int Interval = 0;
    float Discount = 0;
    engine::OrderedMap<std::string, ShopItemData> Merchandise;
    static void Describe(engine::Fields<ShopServerData>& f) {
        f.Name("ShopServerData");
        f.Add("Date", &ShopServerData::Date);
        f.Add("Interval", &ShopServerData::Interval);
        f.Add("Discount", &ShopServerData::Discount);
        f.Add("Merchandise", &ShopServerData::Merchandise);
    }
};

class ShopServerDataAsset : public engine::Asset {
public:
    engine::OrderedMap<std::string, ShopServerData> Data;
    static void Describe(engine::Fields<ShopServerDataAsset>& f) {
        f.Base<engine::Asset>().Name("ShopServerDataAsset");
        f.Add("Data", &ShopServerDataAsset::Data);
    }
};
