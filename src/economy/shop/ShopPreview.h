#pragma once
// The market's show-case, a developer's scene off the game's road: it puts
// the offers written in the scene into the shop manager (in memory only,
// never saved) and opens the market on a button, so that a stocked market,
// its dialogs and the top-up prompt can be played and pictured.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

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

    std::vector<Offer> offers;
    /// Seconds from now until the shops change.
    double refreshSeconds = 3600;
    int gold = 0, diamonds = 0;
    engine::Ref<engine::Template> marketRef, clanRef;

protected:
    void Start() override;
};
