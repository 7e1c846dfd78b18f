/*
 * Shows a Popup_Shop wired up in code and checks which tiles its sections hold, how its refresh
 * countdown runs and which selections reach the listener. Shop models go into shops, Show or
 * OnShopRefresh fills the sections from them, and a click travels from the tile through
 * OnItemSelected, sometimes by way of a dialog, to the listener given to Show. The countdown lives
 * as an item in the ClientTime that the fixture creates, so tests count those items to see that
 * refills, closing and destruction leave the right number. Destroyed tiles remain children until a
 * frame runs, which is why counts skip them.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shop/Popup_Shop.h"
#include "economy/shop/ShopDialogs.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/ui/Button.h"
#include "foundation/time/ClientTime.h"

using shoptest::ShopTest;

namespace {

/// A market made in code: a section per shop and a one-object tile template.
class ShopScreen : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        clock = Make<ClientTime>("ClientTime");
        shop = Make<Popup_Shop>("Shop");
        engine::Object* root = shop->GetObject();
        // The five sections are separate children of the shop, so a tile built in the wrong one
        // shows up in the counts. The free section is left unset here and wired by the test that
        // needs it.
        for (auto* content : {&shop->_specialContent, &shop->_cardContent, &shop->_chestContent, &shop->_diamondContent,
                              &shop->_goldContent})
            *content = engine::Ref<engine::Transform>(Obj("Section", root)->GetTransform());
        shop->_fadeUI = engine::Ref<engine::Object>(Obj("Fade", root));
        shop->_txtShopCardRefreshTime = engine::Ref<Qirv::Localization::LocalBehaviour>(Local("Refresh", root));
        // A bare ShopItemUI with a Button is enough, since these tests look at counts, models and
        // clicks and not at what a tile draws.
        const char* tile = "components:\n  ShopItemUI: {}\n  Button: {}\n";
        shop->_goldItemRef = Tmpl(tile, "TestShop/Gold");
        shop->_diamondItemRef = Tmpl(tile, "TestShop/Diamond");
        shop->_chestItemRef = Tmpl(tile, "TestShop/Chest");
        shop->_dailyCardItemRef = Tmpl(tile, "TestShop/DailyCard");
        shop->_dailyChestItemRef = Tmpl(tile, "TestShop/DailyChest");
        // Special deals have no template field on the shop: the tile is found by name, with the
        // offer's _packId as the last part of the path. Offers that should build a tile therefore
        // carry the pack id Deal.Test.
        Tmpl("components:\n  ShopItemUI_SpecialDeal: {}\n  Button: {}\n", "Shop/SpecialDeal/Deal.Test");
        Frames(1);
    }
    // Counts the children that will outlast the frame. A refill destroys the old tiles and adds
    // new ones in the same call, so a plain ChildCount would include both sets.
    size_t Tiles(const engine::Ref<engine::Transform>& content) const {
        size_t n = 0;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (!content->Child(i)->GetObject()->IsDestroying()) ++n;
        return n;
    }
    // Counts the clock's items with a negative loop count, the kind the shop's countdown uses.
    // Empty slots are skipped.
    size_t Ticks() const {
        size_t n = 0;
        for (const auto& item : clock->Items())
            if (item && item->Loop() < 0) ++n;
        return n;
    }
    ClientTime* clock = nullptr;
    Popup_Shop* shop = nullptr;
};

}  // namespace

TEST_F(ShopScreen, WithoutShopsEverySectionIsEmptyAndTheTimeReadsZero) {
    // The listener's type is spelled out because Show also accepts the openers'
    // IHudShop::ItemSelected, and a bare {} would fit either.
    shop->Show(ShopItemUI::SelectedListener{}, -1);
    EXPECT_EQ(Tiles(shop->_goldContent), 0u);
    EXPECT_EQ(Tiles(shop->_cardContent), 0u);
    EXPECT_DOUBLE_EQ(shop->RefreshLeft(), 0);
    ASSERT_FALSE(shop->_txtShopCardRefreshTime->GetParams().empty());
    // The text shown for zero is kept rather than written out, so the check after the extra
    // countdown step does not depend on how a time is formatted.
    std::string zero = shop->_txtShopCardRefreshTime->GetParams()[0];
    // No time to give: the line is not left ending on nothing.
    EXPECT_FALSE(shop->_txtShopCardRefreshTime->GetObject()->ActiveSelf());
    shop->ShopCardCountdown(1);
    EXPECT_DOUBLE_EQ(shop->RefreshLeft(), 0);
    EXPECT_EQ(shop->_txtShopCardRefreshTime->GetParams()[0], zero);
    EXPECT_FALSE(shop->_txtShopCardRefreshTime->GetObject()->ActiveSelf());
    EXPECT_EQ(shop->StartingPage(), -1);
}

TEST_F(ShopScreen, EachOfferGetsItsTileAndRefillsKeepOneTick) {
    // Refresh times are in milliseconds and RefreshLeft answers in seconds, so Now() + 3000 is
    // expected back as about 3.0; the tolerance covers the time the test itself takes.
    shops->SetShopModels({
        Shop("Shop.Gold", 0,
             {Offer("Shop.Gold", "Resource.Gold", 50, "Resource.Diamond", 1000),
              Offer("Shop.Gold", "Resource.Gold", 90, "Resource.Diamond", 2000)}),
        Shop("Shop.Daily", Now() + 3000,
             {Offer("Shop.Daily", "Card.Pikeman", 300), Offer("Shop.Daily", "Chest.Wood.1", 0),
              Offer("Shop.Daily", "Resource.Gold", 10)}),  // neither a card nor a chest: no tile
        Shop("Shop.Special", Now() + 60000,
             {Offer("Shop.Special", "Deal.Test", 5, "Cash", 1, true)}),  // bought: no tile
    });
    // With a pack id that has a template and a time still ahead, the bought flag is the only thing
    // left to keep this deal off the screen.
    shops->GetShop("Shop.Special")->Items()[0]->_packId = "Deal.Test";
    shop->Show(ShopItemUI::SelectedListener{}, 2);
    shop->OnShopRefresh();
    shop->OnShopRefresh();
    EXPECT_EQ(Tiles(shop->_goldContent), 2u);
    EXPECT_EQ(Tiles(shop->_cardContent), 2u);
    EXPECT_EQ(Tiles(shop->_specialContent), 0u);
    // Show and two refreshes have each filled the shop by now; a refill that added a countdown
    // without dropping the last would give 3 here.
    EXPECT_EQ(Ticks(), 1u);
    EXPECT_NEAR(shop->RefreshLeft(), 3.0, 0.05);
    EXPECT_TRUE(shop->_txtShopCardRefreshTime->GetObject()->ActiveSelf());
    EXPECT_FALSE(shop->_txtShopCardRefreshTime->GetParams()[0].empty());
    EXPECT_EQ(shop->StartingPage(), 2);
    shop->Close();
    Frames(1);
    EXPECT_EQ(Ticks(), 0u);
}

TEST_F(ShopScreen, AnExpiredSpecialDealIsNotBuilt) {
    shops->SetShopModels({Shop("Shop.Special", Now() - 1000, {Offer("Shop.Special", "Deal.Test", 5, "Cash")})});
    shops->GetShop("Shop.Special")->Items()[0]->_packId = "Deal.Test";
    shop->Show(ShopItemUI::SelectedListener{}, -1);
    Frames(5);
    EXPECT_EQ(Tiles(shop->_specialContent), 0u);

    // The same deal gets a tile once its shop's time lies ahead, which shows that the time alone
    // held it back before.
    shops->GetShop("Shop.Special")->_refreshTime = Now() + 60000;
    shop->OnShopRefresh();
    EXPECT_EQ(Tiles(shop->_specialContent), 1u);
    // A pack id that names a path is not a deal of the shop's own.
    shops->GetShop("Shop.Special")->Items()[0]->_packId = "../Shop/SpecialDeal/Deal.Test";
    shop->OnShopRefresh();
    EXPECT_EQ(Tiles(shop->_specialContent), 0u);
}

TEST_F(ShopScreen, TheCountdownAsksForFreshDataOnceWhenItRunsOut) {
    // A shop without offers still supplies the time for the countdown.
    shops->SetShopModels({Shop("Shop.Daily", Now() + 1500, {})});
    shop->Show(ShopItemUI::SelectedListener{}, -1);
    // The argument is the elapsed time in seconds, so the test steps the countdown without
    // waiting: 1.5 - 1 leaves 0.5, and the next step takes it to zero or below. The third step
    // must change nothing, or a finished countdown would go on running.
    shop->ShopCardCountdown(1);
    EXPECT_NEAR(shop->RefreshLeft(), 0.5, 0.05);
    shop->ShopCardCountdown(1);
    double after = shop->RefreshLeft();
    EXPECT_LE(after, 0);
    // The time ran out: the line goes with it.
    EXPECT_FALSE(shop->_txtShopCardRefreshTime->GetObject()->ActiveSelf());
    shop->ShopCardCountdown(1);
    EXPECT_DOUBLE_EQ(shop->RefreshLeft(), after);
}

TEST_F(ShopScreen, SelectionsReachTheListenerByShopAndFlag) {
    std::vector<std::string> heard;
    shop->Show([&](ShopItemUI*, std::shared_ptr<ShopItemModel> m) { heard.push_back(m->_itemId); }, -1);
    shop->OnItemSelected(nullptr, Offer("Shop.Daily", "Chest.Wood.1", 10));
    shop->OnItemSelected(nullptr, Offer("Shop.Daily", "Chest.Wood.2", 10, "Resource.Gold", 1, true));  // bought
    shop->OnItemSelected(nullptr, Offer("Shop.Daily", "Resource.Gold", 10));                           // no flag
    // The chest shop's offer passes straight through, while the daily shop's offers are first
    // sorted by what they hold and whether they are bought.
    shop->OnItemSelected(nullptr, Offer("Shop.Chest", "Chest.Iron.1", 10));
    EXPECT_EQ(heard, (std::vector<std::string>{"Chest.Wood.1", "Chest.Iron.1"}));
    EXPECT_FALSE(shop->_fadeUI->ActiveSelf());

    shop->OnItemSelected(nullptr, Offer("Shop.Diamond", "Resource.Diamond", 1, "Cash"));
    EXPECT_TRUE(shop->_fadeUI->ActiveSelf());
    // At 30 frames a second the fade is still up after about 1 s and has gone by about 2.2 s, at
    // 65 frames. It lifts by itself, with no answer from a purchase.
    Frames(30);
    EXPECT_TRUE(shop->_fadeUI->ActiveSelf());
    Frames(35);
    EXPECT_FALSE(shop->_fadeUI->ActiveSelf());
}

TEST_F(ShopScreen, AShopGoneWithItsSceneLeavesNoTickBehind) {
    shop->Show(ShopItemUI::SelectedListener{}, -1);
    EXPECT_EQ(Ticks(), 1u);
    // Destroyed without Close, so the countdown has to be removed by the shop's own destruction;
    // left behind, it would call into an object that no longer exists.
    engine::Object::Destroy(shop->GetObject());
    Frames(2);
    EXPECT_EQ(Ticks(), 0u);
}

// The free section shows the first offer still open; with none left it shows
// the cooling chest, which can ask for fresh data but is not for sale.
TEST_F(ShopScreen, TheFreeSectionShowsItsFirstOpenOfferElseTheCoolingChest) {
    shop->_freeChestContent = engine::Ref<engine::Transform>(Obj("Free", shop->GetObject())->GetTransform());
    shop->_freeChestItemRef = Tmpl("components:\n  ShopItemUI_FreeChest: {}\n  Button: {}\n", "TestShop/FreeChest");
    std::vector<std::string> heard;
    shop->Show([&](ShopItemUI*, std::shared_ptr<ShopItemModel> m) { heard.push_back(m->_itemId); }, -1);
    // Indexes the children directly. That works because FillItem_Free, called on its own, adds to
    // the section without clearing it, so the tiles of the three calls sit at 0, 1 and 2.
    auto tileAt = [&](size_t i) { return shop->_freeChestContent->Child(i)->GetObject()->GetComponent<ShopItemUI>(); };

    auto free = Shop("Shop.Free", Now() + 90000,
                     {Offer("Shop.Free", "Chest.Wood.1", 0, "Resource.Gold", 1, true),
                      Offer("Shop.Free", "Chest.Wood.2", 0), Offer("Shop.Free", "Chest.Wood.3", 0)});
    // The template passed in serves an open offer. The cooling chest comes from _freeChestItemRef
    // instead, as the casts to ShopItemUI_FreeChest below confirm: the passed template holds a
    // plain ShopItemUI.
    shop->FillItem_Free(free.get(), shop->_chestItemRef, shop->_freeChestContent.Get());
    ASSERT_EQ(Tiles(shop->_freeChestContent), 1u) << "one tile, for the first offer not bought";
    ShopItemUI* open = tileAt(0);
    EXPECT_EQ(open->Model()->_itemId, "Chest.Wood.2");
    open->OnClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"Chest.Wood.2"}));

    for (auto& offer : free->Items()) offer->_purchased = true;
    shop->FillItem_Free(free.get(), shop->_chestItemRef, shop->_freeChestContent.Get());
    ASSERT_EQ(Tiles(shop->_freeChestContent), 2u);
    auto* cooling = dynamic_cast<ShopItemUI_FreeChest*>(tileAt(1));
    ASSERT_NE(cooling, nullptr) << "everything bought: the cooling chest";
    // The cooling chest has a model of its own, not one of the shop's offers. Its price of -1
    // marks it as cooling, and the shop's refresh time is copied to the tile so it can count down.
    EXPECT_EQ(cooling->Model()->_packId, "Pack.Free.0");
    EXPECT_EQ(cooling->Model()->_itemId, "Chest.Free.0");
    EXPECT_FLOAT_EQ(cooling->Model()->_price, -1);
    EXPECT_DOUBLE_EQ(cooling->_refreshTime, free->_refreshTime);
    cooling->OnClick();
    EXPECT_EQ(heard.size(), 1u) << "the cooling chest is not offered for sale";

    // Without a shop there are no offers or refresh time to read, so null has to be handled before
    // either is touched.
    shop->FillItem_Free(nullptr, shop->_chestItemRef, shop->_freeChestContent.Get());
    ASSERT_EQ(Tiles(shop->_freeChestContent), 3u);
    EXPECT_NE(dynamic_cast<ShopItemUI_FreeChest*>(tileAt(2)), nullptr) << "no free shop at all: the cooling chest too";
}

// The openers' form of Show hands on the tile's object with the offer.
TEST_F(ShopScreen, AnOpenersListenerHearsTheTilesObjectAndItsOffer) {
    shops->SetShopModels({Shop("Shop.Chest", 0, {Offer("Shop.Chest", "Chest.Iron.1", 20, "Resource.Diamond")})});
    std::vector<std::pair<engine::Object*, std::string>> heard;
    // Declared with the openers' type so that this overload of Show is chosen; it reports an
    // engine::Object* where the other reports a ShopItemUI*.
    IHudShop::ItemSelected listener = [&](engine::Object* item, std::shared_ptr<ShopItemModel> m) {
        heard.emplace_back(item, m ? m->_itemId : "?");
    };
    shop->Show(listener, -1);
    ASSERT_EQ(Tiles(shop->_chestContent), 1u);
    engine::Object* tile = shop->_chestContent->Child(0)->GetObject();
    tile->GetComponent<ShopItemUI>()->OnClick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, tile);
    EXPECT_EQ(heard[0].second, "Chest.Iron.1");
}

TEST_F(ShopScreen, ATileThatGoesBringsAFreshFill) {
    shops->SetShopModels({Shop("Shop.Chest", 0,
                               {Offer("Shop.Chest", "Chest.Iron.1", 20, "Resource.Diamond"),
                                Offer("Shop.Chest", "Chest.Iron.2", 30, "Resource.Diamond")})});
    shop->Show(ShopItemUI::SelectedListener{}, -1);
    ASSERT_EQ(Tiles(shop->_chestContent), 2u);
    engine::Object* first = shop->_chestContent->Child(0)->GetObject();
    // The tile reports its own end, and the shop answers by rebuilding the whole section within
    // this call. That destroys the reporting tile too, so first is still readable only until the
    // next frame.
    first->GetComponent<ShopItemUI>()->NotifyDestroy();
    EXPECT_TRUE(first->IsDestroying()) << "the section was cleared";
    EXPECT_EQ(Tiles(shop->_chestContent), 2u) << "and built again, a tile an offer";
    // After a frame the old tiles have really gone, so ChildCount can be used directly and child 0
    // is the first of the new tiles, in the order of the offers.
    Frames(1);
    ASSERT_EQ(shop->_chestContent->ChildCount(), 2u);
    EXPECT_EQ(shop->_chestContent->Child(0)->GetObject()->GetComponent<ShopItemUI>()->Model()->_itemId, "Chest.Iron.1");
}

// A daily card and a gold pack go through their dialogs; each dialog's yes
// raises the shop's selection once.
TEST_F(ShopScreen, TheDialogsYesRaisesTheSelectionOnce) {
    shop->_cardDetailRef = Tmpl("components: {ShopDetailCard: {}}\n", "TestShop/CardDetail");
    shop->_confirmbuyCardRef = Tmpl("components: {Popup_ConfirmBuyCard: {}}\n", "TestShop/ConfirmGold");
    Own("Card.Bowman", 1, 1);  // a card with a level to come
    // Both balances cover their offers, 500 gold against 300 and 60 diamonds against 50, so a
    // shortage cannot be what holds a selection back.
    profile->gold = 500;
    profile->diamond = 60;
    std::vector<std::string> heard;
    shop->Show([&](ShopItemUI*, std::shared_ptr<ShopItemModel> m) { heard.push_back(m->_itemId); }, -1);

    shop->OnItemSelected(nullptr, Offer("Shop.Daily", "Card.Bowman", 300, "Resource.Gold", 2));
    auto cards = world.FindObjectsOfType<ShopDetailCard>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->HudFlag(), MainHudDisplayFlag::ShowOnlyResourceNoKey);
    EXPECT_TRUE(heard.empty()) << "nothing before the dialog answers";
    cards[0]->OnBuyClick();
    EXPECT_EQ(heard, std::vector<std::string>{"Card.Bowman"});

    shop->OnItemSelected(nullptr, Offer("Shop.Gold", "Resource.Gold", 50, "Resource.Diamond", 1000));
    auto packs = world.FindObjectsOfType<Popup_ConfirmBuyCard>();
    ASSERT_EQ(packs.size(), 1u);
    // Still 1 from the card: opening the gold pack's dialog does not raise a selection by itself.
    EXPECT_EQ(heard.size(), 1u);
    packs[0]->OnBuyClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"Card.Bowman", "Resource.Gold"}));
    // The dialogs pass the choice on and take no payment; the listener here just records it, so
    // both balances stay as set.
    EXPECT_EQ(profile->gold, 500);
    EXPECT_EQ(profile->diamond, 60);
}
