#pragma once
// The shop's offers and shops, as the shop screens show them. Offers are
// made from the back end's shop records; nothing in the game fills them
// yet, so the shop list stays empty.

#include <memory>
#include <string>
#include <vector>

#include "data/records/ShopInfoData.h"
#include "data/records/ShopItemData.h"

enum class ShopItemFlag { Diamond = 1, Gold = 2, Card = 4, Chest = 8 };

class ShopItemModel {
public:
    enum class ShopType {
        Diamond = 0, Gold = 1, PremiumChest = 2, Daily = 3, SpecialDeal = 4,
        Free = 5, Event = 6, EventSpecial = 7, Subscription = 8, Clan = 9
    };

    std::string _packId;
    std::string _itemId;
    int _quantity = 0;
    std::string _priceType;
    float _price = 0;
    bool _purchased = false;
    ShopType _shopType = ShopType::Gold;
    ShopItemFlag _itemFlag = ShopItemFlag::Gold;
    double _damaged = 0;

    static std::shared_ptr<ShopItemModel> CreateFrom(const ShopItemData& itemData, const std::string& packId,
                                                     const std::string& shopKey);
    /// The shop type of a shop key; Gold for any key not in the table.
    static ShopType GetShopType(const std::string& shopKey);
    /// Card, chest, diamond, else gold, by what the id names.
    static ShopItemFlag GetItemFlag(const std::string& id);
    int GetFullValue() const { return _quantity; }
};

class ShopModel {
public:
    std::string _id;
    double _refreshTime = 0;
    std::vector<std::shared_ptr<ShopItemModel>> _items;

    static std::shared_ptr<ShopModel> CreateFrom(const ShopInfoData& infoData, const std::string& id);
    const std::vector<std::shared_ptr<ShopItemModel>>& Items() const { return _items; }
    void AddItem(std::shared_ptr<ShopItemModel> item) { _items.push_back(std::move(item)); }
};
