#pragma once
// The market's show-case, a developer's scene off the game's road: it puts
// the offers written in the scene into the shop manager (in memory only,
// never saved) and opens the market on a button, so that a stocked market,
// its dialogs and the top-up prompt can be played and pictured. With a
// chest reply written in the scene it also stands in for the back end of a
// chest purchase: a chest confirmed in its information is granted in memory
// and opened with the reply's rewards.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

class ShopItemModel;

class ShopPreview : public engine::Component {
public:
    struct Offer {
        std::string shop;
        std::string packId;
        std::string itemId;
        int quantity = 0;
        std::string priceType;
        float price = 0;
        bool purchased = false;
        static void Describe(engine::Fields<Offer>& f);
        bool operator==(const Offer&) const = default;
    };
    static void Describe(engine::Fields<ShopPreview>& f);

    /// Stocks the shop manager with `offers`.
    void Stock();
    void OpenMarket();
    void OpenClanShop();
    /// The stand-in purchase: the chest's information, then on Open its opening with the reply's rewards.
    void BuyChest(std::shared_ptr<ShopItemModel> model);

    std::vector<Offer> offers;
    /// Seconds from now until the shops change.
    double refreshSeconds = 3600;
    int gold = 0, diamonds = 0;
    engine::Ref<engine::Template> marketRef, clanRef;
    /// The reply a chest purchase gets, as the back end would send it; empty: chests go to the shop's own flow.
    std::string chestReply;

protected:
    void Start() override;

private:
    void DeliverChest(const std::string& chestId);
};
