/*
 * Builds shop tiles one at a time, gives them offers through SetData and reads back their texts,
 * sprites, buttons and listener calls. A tile keeps the offer it was given, and RefreshUI draws
 * from it again, at once or after a delay. Tiles with a time limit compare _refreshTime with the
 * current time, so tests set it before SetData to choose between counting down and having run out.
 * Frames then moves time on for whatever happens later.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using shoptest::ShopTest;

namespace {

class Tiles : public ShopTest {
protected:
    // Makes a tile with the two parts these tests share, a button and a price label. Other parts a
    // variant draws are attached by the test before SetData, since that call already draws.
    template <class T>
    T* Tile() {
        auto* tile = Make<T>("Tile");
        // The template keyword is required because the type of tile depends on T; without it the <
        // would be parsed as a comparison.
        tile->_btnItem = engine::Ref<engine::Button>(tile->GetObject()->template AddComponent<engine::Button>());
        tile->_txtPrice = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Price", tile->GetObject()));
        // A recognizable starting phrase lets a test tell a label that was left alone from one
        // that was rewritten.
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
    // The order of the checks matters: a bought offer reads as purchased even with a price of 50,
    // then a price of zero or below reads as free, and only then does the price type pick the
    // phrase. Prices are written without padding, so 12.5 stays 12.5 and 3 does not become 3.0.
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
        // Bought and free phrases take no price, so their parameters are left unchecked.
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
    // Groups are counted from the right, so seven digits give a first group of one: 1 234 567. The
    // 999 below is a single full group and must not gain a leading space.
    tile->SetData(Offer("Shop.Gold", "Resource.Gold", 10, "Resource.Diamond", 1234567));
    EXPECT_EQ(tile->_txtQuantity->GetText(), "1 234 567");
    EXPECT_FALSE(tile->_moreValueNode->ActiveSelf());
    tile->SetData(Offer("Shop.Gold", "Resource.Gold", 10, "Resource.Diamond", 999));
    EXPECT_EQ(tile->_txtQuantity->GetText(), "999");
}

// The two price labels exclude each other. Until a local price is set the cash label is hidden and
// the ordinary one stands in, so the tile is not left without a price; once it is set they swap.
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
    // A second draw of the same chest must not load the picture again; isLoaded records that it is
    // done. The id is cut to its family first, so Chest.Fire.3 asks for Chest.Fire.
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
    tile->SetRefreshTime(Now() + 90000);
    // The price of -1 is what makes this chest cool down; the time set above decides how long.
    auto offer = Offer("Shop.Free", "Chest.Free.0", -1);
    tile->SetData(offer);
    tile->SetData(offer);  // a second redraw leaves one countdown
    EXPECT_TRUE(tile->_nextNode->ActiveSelf());
    EXPECT_FALSE(tile->_btnItem->Interactable());
    EXPECT_EQ(tile->_txtpricefree->PhraseName(), "common.number_format");
    Frames(2);
    EXPECT_EQ(requests, 0);

    // The same offer on a tile whose time is already past: two frames must bring one request, not
    // one a frame.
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
    // Plenty of time left, so the bought flag alone ends this deal. The listener is told within
    // SetData, before a frame has run.
    bought->_refreshTime = Now() + 60000;
    bought->SetDestroyedListener([&] { ++destroyed; });
    bought->SetData(Offer("Shop.Special", "Deal.Starter", 5, "Cash", 1, true));
    EXPECT_EQ(destroyed, 1);

    auto* expired = Tile<ShopItemUI_SpecialDeal>();
    int gone = 0;
    expired->SetDestroyedListener([&] { ++gone; });
    // One millisecond past the time is enough to count as expired.
    expired->_refreshTime = Now() - 1;
    expired->SetData(Offer("Shop.Special", "Deal.Starter", 5, "Cash"));
    // An expired deal builds nothing before it goes.
    EXPECT_EQ(expired->RewardChestId(), "");
    Frames(3);
    EXPECT_EQ(gone, 1);

    // A deal with time left stays and counts down.
    auto* live = Tile<ShopItemUI_SpecialDeal>();
    int left = 0;
    live->SetDestroyedListener([&] { ++left; });
    live->SetRefreshTime(Now() + 60000);
    live->SetData(Offer("Shop.Special", "Deal.Starter", 5, "Cash"));
    Frames(3);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(live->GetObject()->IsDestroying());
}

TEST_F(Tiles, APackIdIsLookedUpOnlyAsAShippedName) {
    auto* tile = Tile<ShopItemUI>();
    auto offer = Offer("Shop.Gold", "Resource.Gold", 1);
    offer->_packId = "../../preferences";
    tile->SetData(offer);
    // An id with path characters is refused and leaves the tile without an asset, so offer data
    // cannot choose a file outside the expected place.
    EXPECT_EQ(tile->Asset(), nullptr);
    // A third part is dropped whatever it holds, even a placeholder; an id without a dot comes
    // back whole.
    EXPECT_EQ(ShopItemUI::ChestFamily("Chest.Fire.{0}"), "Chest.Fire");
    EXPECT_EQ(ShopItemUI::ChestFamily("Chest"), "Chest");
}

TEST_F(Tiles, ADelayedRefreshRedrawsOnlyOnceItsTimeIsUp) {
    auto* tile = Tile<ShopItemUI>();
    auto offer = Offer("Shop.Gold", "Resource.Gold", 50, "Resource.Diamond", 1000);
    tile->SetData(offer);
    // Changed on the offer after SetData: the tile shares the model rather than copying it, so the
    // later redraw picks the flag up without a second SetData.
    offer->_purchased = true;
    // The delay is in seconds. At 30 frames a second, 12 frames fall short of 0.5 s and 6 more
    // pass it, so the old phrase has to survive the first check.
    tile->RefreshUI(0.5f);
    Frames(12);  // 0.4 s
    EXPECT_EQ(tile->_txtPrice->PhraseName(), "shop.format.price_diamond");
    Frames(6);  // 0.6 s
    EXPECT_EQ(tile->_txtPrice->PhraseName(), "shop.format.price_purchased");
}

TEST_F(Tiles, NotifyDestroyStopsTheCountdownAndTellsTheListenerOnce) {
    auto* tile = Tile<ShopItemUI_FreeChest>();
    tile->_txtpricefree = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Free", tile->GetObject()));
    int destroyed = 0, requests = 0;
    tile->SetDestroyedListener([&] { ++destroyed; });
    tile->SetForceShopRequestDataListener([&] { ++requests; });
    tile->_refreshTime = Now() + 90000;
    tile->SetData(Offer("Shop.Free", "Chest.Free.0", -1));
    // Confirms that a countdown is running; otherwise the absence of requests below would prove
    // nothing.
    ASSERT_TRUE(tile->CoolingDown());
    tile->NotifyDestroy();
    EXPECT_EQ(destroyed, 1);
    // A countdown still running would find its time up on its next second
    // and ask for fresh data.
    tile->_refreshTime = Now() - 1000;
    // 45 frames are 1.5 s, long enough for at least one whole-second step of a countdown that had
    // not been stopped.
    Frames(45);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(tile->GetObject()->IsDestroying()) << "it tells, it does not remove the tile";
}

TEST_F(Tiles, AChestsResetControlSelectsTheTileWithItsOffer) {
    auto* tile = Tile<ShopItemUI_Chest>();
    std::vector<std::pair<ShopItemUI*, std::shared_ptr<ShopItemModel>>> heard;
    tile->SetSelectedListener([&](ShopItemUI* ui, std::shared_ptr<ShopItemModel> m) { heard.emplace_back(ui, m); });
    auto offer = Offer("Shop.Chest", "Chest.Fire.3", 60, "Resource.Diamond");
    tile->SetData(offer);
    // The control reports like a tap on the tile itself: the listener gets this tile and the very
    // same offer object, compared by pointer.
    tile->OnResetClick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, tile);
    EXPECT_EQ(heard[0].second, offer);
}

TEST_F(Tiles, ADailyTileShowsAChestByItsWholeIdAndACardWithItsCountAndProgress) {
    std::vector<std::string> loaded;
    ShopChestHooks::loadChest = [&](engine::Object*, const std::string& id) { loaded.push_back(id); };
    // Two empty sprites are enough, since the frame is compared by address and not by picture.
    engine::Sprite paid, free;
    // Wires the parts for both kinds of daily offer, because one tile class draws either a chest
    // or a card. The frame starts with the paid sprite, so a change to the free one can be seen.
    auto daily = [&] {
        auto* tile = Tile<ShopItemUI_Daily>();
        engine::Object* host = tile->GetObject();
        tile->_chestController = engine::Ref<engine::Object>(Obj("Chest", host));
        tile->_txtName = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Name", host));
        tile->_txtQuantity = engine::Ref<engine::Text>(Obj("Qty", host)->AddComponent<engine::Text>());
        tile->_imgFrame = engine::Ref<engine::Image>(Obj("Frame", host)->AddComponent<engine::Image>());
        tile->_imgFrame->SetSprite(&paid);
        tile->_sprFree = engine::Ref<engine::Sprite>(&free);
        auto* card = Obj("Card", host)->AddComponent<CardDisplay_Shop>();
        card->txtProgress = engine::Ref<engine::Text>(Obj("Progress", card->GetObject())->AddComponent<engine::Text>());
        tile->_cardShop = engine::Ref<CardDisplay_Shop>(card);
        return tile;
    };

    auto* chest = daily();
    // A price of 0 swaps the frame for the free sprite. The quantity stays blank because a chest
    // offer shows no count.
    chest->SetData(Offer("Shop.Daily", "Chest.Wood.1", 0));
    EXPECT_EQ(loaded, std::vector<std::string>{"Chest.Wood.1"}) << "the whole id, not its family";
    EXPECT_EQ(chest->_imgFrame->GetSprite(), &free);
    EXPECT_EQ(chest->_txtQuantity->GetText(), "");

    Own("Card.Bowman", 1, 1);  // one of the two copies its next level needs
    auto* card = daily();
    card->SetData(Offer("Shop.Daily", "Card.Bowman", 300, "Resource.Gold", 1250));
    EXPECT_EQ(loaded.size(), 1u) << "a card loads no chest";
    EXPECT_EQ(card->_txtName->PhraseName(), "card.name.Bowman");
    // The count is written plainly as 1250, unlike a resource pack, which would split it into
    // groups.
    EXPECT_EQ(card->_txtQuantity->GetText(), "1250");
    EXPECT_EQ(card->_imgFrame->GetSprite(), &paid) << "an offer with a price keeps its frame";
    EXPECT_EQ(card->_cardShop->txtProgress->GetText(), "1/2");
    EXPECT_EQ(card->_txtPrice->PhraseName(), "shop.format.price_gold");

    // A redraw reads the copies afresh.
    Own("Card.Bowman", 1, 2);
    // A delay of 0 redraws within the call, so no frame is needed before reading. The progress is
    // taken from the player's cards at that moment: 1/2 becomes 2/2 with the offer unchanged.
    card->RefreshUI(0);
    EXPECT_EQ(card->_cardShop->txtProgress->GetText(), "2/2");
}

TEST_F(Tiles, AFreeOrVideoChestIsOpenToTapWithItsOwnPhrase) {
    struct Case {
        float price;
        const char* phrase;
    };
    // In the free chest a price above zero does not ask for payment: 2 selects the video phrase, 0
    // the free one and, as the cooling tests show, -1 the countdown.
    const Case cases[] = {{0, "shop.free_chest.free"}, {2, "shop.free_chest.video"}};
    for (const Case& c : cases) {
        auto* tile = Tile<ShopItemUI_FreeChest>();
        tile->_txtpricefree = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Free", tile->GetObject()));
        tile->_nextNode = engine::Ref<engine::Object>(Obj("Next", tile->GetObject()));
        // The two phrases are fields of the tile, so the test supplies its own and checks that the
        // right one is chosen.
        tile->_freePharse = "shop.free_chest.free";
        tile->_videoPharse = "shop.free_chest.video";
        // As a countdown leaves it: the time shown, the text held, no tap.
        tile->_txtpricefree->SetEnabled(false);
        tile->_btnItem->SetInteractable(false);
        // Drawing an open chest has to undo everything a countdown left behind. If the button or
        // the text stayed disabled, a chest that is ready could not be tapped or would go on
        // showing the old time.
        tile->SetData(Offer("Shop.Free", "Chest.Free.0", c.price));
        EXPECT_EQ(tile->_txtpricefree->PhraseName(), c.phrase) << c.price;
        EXPECT_TRUE(tile->_txtpricefree->Enabled()) << c.price;
        EXPECT_TRUE(tile->_btnItem->Interactable()) << c.price;
        EXPECT_FALSE(tile->_nextNode->ActiveSelf()) << c.price;
        EXPECT_FALSE(tile->CoolingDown()) << c.price;
    }
}

// The line sits outside the tile classes and takes no offer: its setters write straight to the
// parts. The name goes in as plain text, not as a phrase to look up, and the icon is the same
// sprite that was passed.
TEST_F(Tiles, ADealsRewardLineShowsItsNameCountAndIconAsGiven) {
    auto* line = Make<SpecialDealItemUI>("Line");
    line->_txtName = engine::Ref<engine::Text>(Obj("Name", line->GetObject())->AddComponent<engine::Text>());
    line->_txtQuantity = engine::Ref<engine::Text>(Obj("Qty", line->GetObject())->AddComponent<engine::Text>());
    line->_imgIcon = engine::Ref<engine::Image>(Obj("Icon", line->GetObject())->AddComponent<engine::Image>());
    engine::Sprite icon;
    line->SetName("Gold Chest");
    line->SetQuantity(12500);
    line->SetSprite(engine::Ref<engine::Sprite>(&icon));
    EXPECT_EQ(line->_txtName->GetText(), "Gold Chest");
    EXPECT_EQ(line->_txtQuantity->GetText(), "12500") << "decimal, without groups";
    EXPECT_EQ(line->_imgIcon->GetSprite(), &icon);
}
