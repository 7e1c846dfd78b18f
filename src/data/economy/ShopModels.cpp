/*
 * Converts shop records into the models the screens read, sorting each offer by its shop key and
 * item id.
 */
#include "data/economy/ShopModels.h"

#include <utility>

std::shared_ptr<ShopItemModel> ShopItemModel::CreateFrom(const ShopItemData& itemData, const std::string& packId,
                                                         const std::string& shopKey) {
    auto m = std::make_shared<ShopItemModel>();
    m->_packId = packId;
    m->_itemId = itemData.Id;
    m->_quantity = itemData.Qty;
    m->_priceType = itemData.PriceType;
    m->_price = itemData.Price;
    m->_purchased = itemData.Purchased;
    m->_shopType = GetShopType(shopKey);
    m->_itemFlag = GetItemFlag(itemData.Id);
    return m;
}

ShopItemModel::ShopType ShopItemModel::GetShopType(const std::string& shopKey) {
    // Subscription has no key here, so this lookup does not return it.
    static const std::pair<const char*, ShopType> table[] = {
        {"Shop.Gold", ShopType::Gold},       {"Shop.Diamond", ShopType::Diamond},
        {"Shop.Chest", ShopType::PremiumChest}, {"Shop.Daily", ShopType::Daily},
        {"Shop.Special", ShopType::SpecialDeal}, {"Shop.Free", ShopType::Free},
        {"Shop.Event", ShopType::Event},     {"Shop.EventSpecial", ShopType::EventSpecial},
        {"Shop.Clan", ShopType::Clan}};
    for (const auto& [key, type] : table)
        if (shopKey == key) return type;
    return ShopType::Gold;
}

ShopItemFlag ShopItemModel::GetItemFlag(const std::string& id) {
    // The order decides mixed ids: one containing both Card and Chest counts as a card. These two
    // match anywhere in the id, with case, while Diamond needs the whole id, so
    // "Resource.Diamond.5" would come out as Gold.
    if (id.find("Card") != std::string::npos) return ShopItemFlag::Card;
    if (id.find("Chest") != std::string::npos) return ShopItemFlag::Chest;
    if (id == "Resource.Diamond") return ShopItemFlag::Diamond;
    return ShopItemFlag::Gold;
}

std::shared_ptr<ShopModel> ShopModel::CreateFrom(const ShopInfoData& infoData, const std::string& id) {
    auto m = std::make_shared<ShopModel>();
    // The item list starts empty; offers are added afterwards through AddItem.
    m->_id = id;
    m->_refreshTime = infoData.RefreshDate;
    return m;
}
