// The free section of the shop: the first offer not yet bought gets the one
// tile; with none left, a free-chest tile stands in for it, timed by the
// shop's refresh.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shop/Popup_Shop.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/ui/Button.h"
#include "foundation/time/ClientTime.h"

using shoptest::ShopTest;

namespace {

// Fills the free section by calling FillItem_Free directly and reads the result from the section's
// children, so no shop manager data has to be set up.
class ShopFreeTile : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Make<ClientTime>("ClientTime");
        shop = Make<Popup_Shop>("Shop");
        section = Obj("Free", shop->GetObject())->GetTransform();
        // The offer tile goes to FillItem_Free as an argument and the free chest's template is set
        // on the shop. They carry different components, so a tile's type shows which one was used.
        offerTile = Tmpl("components:\n  ShopItemUI: {}\n  Button: {}\n", "TestShop/FreeOffer");
        shop->_freeChestItemRef = Tmpl("components:\n  ShopItemUI_FreeChest: {}\n  Button: {}\n", "TestShop/FreeChest");
        Frames(1);
    }
    // Free-chest tiles are found too, as their type derives from ShopItemUI.
    std::vector<ShopItemUI*> Tiles() const {
        std::vector<ShopItemUI*> out;
        for (size_t i = 0; i < section->ChildCount(); ++i)
            if (auto* tile = section->Child(i)->GetObject()->GetComponent<ShopItemUI>()) out.push_back(tile);
        return out;
    }
    Popup_Shop* shop = nullptr;
    engine::Transform* section = nullptr;
    engine::Ref<engine::Template> offerTile;
};

}  // namespace

TEST_F(ShopFreeTile, TheFirstOfferNotBoughtGetsTheOnlyTile) {
    auto model = Shop("Shop.Free", Now() + 60000,
                      {Offer("Shop.Free", "Chest.Wood.1", 0, "Resource.Gold", 1, true),
                       Offer("Shop.Free", "Chest.Wood.2", 0), Offer("Shop.Free", "Chest.Wood.3", 0)});
    // The shop gets a raw pointer, and the local shared pointer keeps the model alive for the
    // checks after it.
    shop->FillItem_Free(model.get(), offerTile, section);
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(dynamic_cast<ShopItemUI_FreeChest*>(tiles[0]), nullptr);
    ASSERT_TRUE(tiles[0]->Model());
    // The first offer is bought and passed over, the second takes the tile, and the third gets
    // none although it is also unbought.
    EXPECT_EQ(tiles[0]->Model()->_itemId, "Chest.Wood.2");
}

TEST_F(ShopFreeTile, WithEveryOfferBoughtOrNoShopAFreeChestStandsIn) {
    const double refresh = Now() + 60000;
    struct Case {
        const char* what;
        std::shared_ptr<ShopModel> model;
        double refresh;
    } cases[] = {
        {"all bought", Shop("Shop.Free", refresh, {Offer("Shop.Free", "Chest.Wood.1", 0, "Resource.Gold", 1, true)}),
         refresh},
        {"no offers", Shop("Shop.Free", refresh, {}), refresh},
        {"no shop", nullptr, 0},
    };
    for (const Case& c : cases) {
        // Tiles returns a copy, so destroying objects does not disturb the loop. The frame after
        // it is needed because the helper would still count tiles that are on their way out.
        for (ShopItemUI* old : Tiles()) engine::Object::Destroy(old->GetObject());
        Frames(1);
        shop->FillItem_Free(c.model.get(), offerTile, section);
        auto tiles = Tiles();
        ASSERT_EQ(tiles.size(), 1u) << c.what;
        auto* chest = dynamic_cast<ShopItemUI_FreeChest*>(tiles[0]);
        ASSERT_NE(chest, nullptr) << c.what;
        ASSERT_TRUE(chest->Model()) << c.what;
        EXPECT_EQ(chest->Model()->_packId, "Pack.Free.0") << c.what;
        EXPECT_EQ(chest->Model()->_itemId, "Chest.Free.0") << c.what;
        EXPECT_EQ(chest->Model()->_price, -1) << c.what;
        // The time is handed on unchanged from the shop, hence the exact comparison; with no shop
        // it is 0.
        EXPECT_DOUBLE_EQ(chest->_refreshTime, c.refresh) << c.what;
    }
}
