#pragma once

#include <string>

#include "engine/core/Fields.h"

/// One item of the shop's stock and what it costs.
class ShopItemData {
public:
    std::string Id;
    int Qty = 0;
    std::string PriceType;
    float Price = 0;
    bool Purchased = false;

    static void Describe(engine::Fields<ShopItemData>& f) {
        f.Add("Id", &ShopItemData::Id);
        f.Add("Qty", &ShopItemData::Qty);
        f.Add("PriceType", &ShopItemData::PriceType);
        f.Add("Price", &ShopItemData::Price);
        f.Add("Purchased", &ShopItemData::Purchased);
    }
};
