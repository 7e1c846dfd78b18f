// The clan shop, a pop-up no road leads to: a tile per clan offer, chests
// and cards each from their own template, the time to the next refresh, a
// fresh fill when a tile goes, and choices of other shops ignored.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shop/Popup_ShopClan.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/ui/Button.h"

using shoptest::ShopTest;

namespace {

class ShopClan : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        shop = Make<Popup_ShopClan>("ClanShop");
        content = Obj("Content", shop->GetObject())->GetTransform();
        shop->_content = engine::Ref<engine::Transform>(content);
        shop->_cardItemRef = Tmpl("name: Card\ncomponents:\n  ShopItemUI: {}\n  Button: {}\n", "TestClan/Card");
        shop->_chestItemRef = Tmpl("name: Chest\ncomponents:\n  ShopItemUI: {}\n  Button: {}\n", "TestClan/Chest");
        Frames(1);
    }
    std::vector<std::string> Tiles() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Object* o = content->Child(i)->GetObject();
            if (o->IsDestroying()) continue;
            auto* tile = o->GetComponent<ShopItemUI>();
            out.push_back(o->Name() + ":" + (tile && tile->Model() ? tile->Model()->_itemId : "?"));
        }
        return out;
    }
    Popup_ShopClan* shop = nullptr;
    engine::Transform* content = nullptr;
};

}  // namespace

TEST_F(ShopClan, EachClanOfferGetsATileOfItsKindAndTheRefreshTimeIsKept) {
    shops->SetShopModels({Shop("Shop.Clan", Now() + 7000,
                               {Offer("Shop.Clan", "Chest.Wood.1", 30, "Point.Honor"),
                                Offer("Shop.Clan", "Card.Pikeman", 80, "Point.Honor")})});
    shop->OnShopRefresh();
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Chest:Chest.Wood.1", "Card:Card.Pikeman"}));
    EXPECT_NEAR(shop->RefreshLeft(), 7.0, 0.1);

    // A tile that goes brings a fresh fill: still one tile per offer.
    shop->OnItemDestroyed();
    Frames(1);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Chest:Chest.Wood.1", "Card:Card.Pikeman"}));

    // No clan shop: the tiles go and the time stays as it was.
    shops->SetShopModels({});
    shop->OnShopRefresh();
    Frames(1);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_NEAR(shop->RefreshLeft(), 7.0, 0.1);
}

TEST_F(ShopClan, OnlyClanOffersNotYetBoughtReachTheListener) {
    std::vector<std::string> chosen;
    shop->SetItemSelectedListener(
        [&](ShopItemUI*, std::shared_ptr<ShopItemModel> m) { chosen.push_back(m ? m->_itemId : "?"); });
    shop->OnItemSelected(nullptr, Offer("Shop.Gold", "Chest.Wood.1", 30));                          // another shop
    shop->OnItemSelected(nullptr, Offer("Shop.Clan", "Chest.Wood.2", 30, "Point.Honor", 1, true));  // bought
    shop->OnItemSelected(nullptr, nullptr);
    EXPECT_TRUE(chosen.empty());
    shop->OnItemSelected(nullptr, Offer("Shop.Clan", "Chest.Wood.3", 30, "Point.Honor"));
    EXPECT_EQ(chosen, std::vector<std::string>{"Chest.Wood.3"});
}
