#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/ui/Button.h"

using shoptest::ShopTest;

namespace {

class Tiles : public ShopTest {
protected:
    template <class T>
    T* Tile() {
        auto* tile = Make<T>("Tile");
        tile->_btnItem = engine::Ref<engine::Button>(tile->GetObject()->template AddComponent<engine::Button>());
        tile->_txtPrice = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Price", tile->GetObject()));
        tile->_txtPrice->SetPhraseName("tile.template");
        return tile;
    }
};

}  // namespace

TEST_F(Tiles, ThePriceReadsByStateAndPriceType) {
    struct Case {
        float price;
        const char* type;
        bool purchased;
        const char* phrase;
        const char* param;
    };
    const Case cases[] = {
        {50, "Resource.Gold", true, "shop.format.price_purchased", nullptr},
        {0, "Resource.Gold", false, "shop.format.price_free", nullptr},
        {-1, "Resource.Diamond", false, "shop.format.price_free", nullptr},
        {12.5f, "Resource.Gold", false, "shop.format.price_gold", "12.5"},
        {3, "EventResource.DarkSoul", false, "shop.format.price_dark_soul", "3"},
        {40, "Resource.Honor", false, "shop.format.price_honor", "40"},
        // A price type of no phrase keeps the template's phrase, with the price.
        {7, "Token.Unknown", false, "tile.template", "7"},
    };
    for (const Case& c : cases) {
        auto* tile = Tile<ShopItemUI>();
        tile->SetData(Offer("Shop.Gold", "Resource.Gold", c.price, c.type, 1, c.purchased));
        EXPECT_EQ(tile->_txtPrice->PhraseName(), c.phrase) << c.type << " " << c.price;
        if (c.param) {
            ASSERT_FALSE(tile->_txtPrice->GetParams().empty());
            EXPECT_EQ(tile->_txtPrice->GetParams()[0], c.param);
        }
    }
}

TEST_F(Tiles, AResourcePackGroupsItsDigitsInThrees) {
    auto* tile = Tile<ShopItemUI_Resource>();
    tile->_txtQuantity = engine::Ref<engine::Text>(Obj("Qty", tile->GetObject())->AddComponent<engine::Text>());
    tile->_moreValueNode = engine::Ref<engine::Object>(Obj("More", tile->GetObject()));
    tile->SetData(Offer("Shop.Gold", "Resource.Gold", 10, "Resource.Diamond", 1234567));
    EXPECT_EQ(tile->_txtQuantity->GetText(), "1 234 567");
    EXPECT_FALSE(tile->_moreValueNode->ActiveSelf());
    tile->SetData(Offer("Shop.Gold", "Resource.Gold", 10, "Resource.Diamond", 999));
    EXPECT_EQ(tile->_txtQuantity->GetText(), "999");
}

TEST_F(Tiles, ADiamondPackWithoutAStorePriceShowsItsOwnPrice) {
    auto* tile = Tile<ShopItemUI_ResourceDiamond>();
    tile->_txtCashPrice = engine::Ref<engine::Text>(Obj("Cash", tile->GetObject())->AddComponent<engine::Text>());
    tile->SetData(Offer("Shop.Diamond", "Resource.Diamond", 0.99f, "Cash", 80));
    EXPECT_FALSE(tile->_txtCashPrice->GetObject()->ActiveSelf());
    EXPECT_TRUE(tile->_txtPrice->GetObject()->ActiveSelf());
    tile->SetLocalPrice("$0.99");
    tile->RefreshUI(0);
    EXPECT_TRUE(tile->_txtCashPrice->GetObject()->ActiveSelf());
    EXPECT_EQ(tile->_txtCashPrice->GetText(), "$0.99");
    EXPECT_FALSE(tile->_txtPrice->GetObject()->ActiveSelf());
}

TEST_F(Tiles, AChestTileLoadsItsPictureOnceByItsFamily) {
    std::vector<std::string> loaded;
    ShopChestHooks::loadChest = [&](engine::Object*, const std::string& id) { loaded.push_back(id); };
    auto* tile = Tile<ShopItemUI_Chest>();
    tile->_chestController = engine::Ref<engine::Object>(Obj("Chest", tile->GetObject()));
    tile->SetData(Offer("Shop.Chest", "Chest.Fire.3", 60, "Resource.Diamond"));
    tile->RefreshUI(0);
    EXPECT_EQ(loaded, std::vector<std::string>{"Chest.Fire"});
    EXPECT_TRUE(tile->isLoaded);
}

TEST_F(Tiles, AFreeChestCoolsDownOnceAndAsksForDataWhenItsTimeIsUp) {
    auto* tile = Tile<ShopItemUI_FreeChest>();
    tile->_txtpricefree = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Free", tile->GetObject()));
    tile->_nextNode = engine::Ref<engine::Object>(Obj("Next", tile->GetObject()));
    int requests = 0;
    tile->SetForceShopRequestDataListener([&] { ++requests; });
    tile->_refreshTime = Now() + 90000;
    auto offer = Offer("Shop.Free", "Chest.Free.0", -1);
    tile->SetData(offer);
    tile->SetData(offer);  // a second redraw leaves one countdown
    EXPECT_TRUE(tile->_nextNode->ActiveSelf());
    EXPECT_FALSE(tile->_btnItem->Interactable());
    EXPECT_EQ(tile->_txtpricefree->PhraseName(), "common.number_format");
    Frames(2);
    EXPECT_EQ(requests, 0);

    auto* done = Tile<ShopItemUI_FreeChest>();
    int doneRequests = 0;
    done->SetForceShopRequestDataListener([&] { ++doneRequests; });
    done->_refreshTime = Now() - 1000;
    done->SetData(offer);
    Frames(2);
    EXPECT_EQ(doneRequests, 1);
}

TEST_F(Tiles, ASpecialDealRemovesItselfWhenBoughtOrRunOut) {
    int destroyed = 0;
    auto* bought = Tile<ShopItemUI_SpecialDeal>();
    bought->_refreshTime = Now() + 60000;
    bought->SetDestroyedListener([&] { ++destroyed; });
    bought->SetData(Offer("Shop.Special", "Deal.Starter", 5, "Cash", 1, true));
    EXPECT_EQ(destroyed, 1);

    auto* expired = Tile<ShopItemUI_SpecialDeal>();
    int gone = 0;
    expired->SetDestroyedListener([&] { ++gone; });
    expired->_refreshTime = Now() - 1;
    expired->SetData(Offer("Shop.Special", "Deal.Starter", 5, "Cash"));
    // An expired deal builds nothing before it goes.
    EXPECT_EQ(expired->RewardChestId(), "");
    Frames(3);
    EXPECT_EQ(gone, 1);
}

TEST_F(Tiles, APackIdIsLookedUpOnlyAsAShippedName) {
    auto* tile = Tile<ShopItemUI>();
    auto offer = Offer("Shop.Gold", "Resource.Gold", 1);
    offer->_packId = "../../preferences";
    tile->SetData(offer);
    EXPECT_EQ(tile->Asset(), nullptr);
    EXPECT_EQ(ShopItemUI::ChestFamily("Chest.Fire.{0}"), "Chest.Fire");
    EXPECT_EQ(ShopItemUI::ChestFamily("Chest"), "Chest");
}
