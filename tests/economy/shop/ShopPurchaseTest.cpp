/*
 * Drives GameUtils::Shop_Buy with offers from different shops and checks what it asks of the
 * player before a purchase could start. Results are read from the recorded toasts, from
 * ShopChestHooks replaced by lambdas, and from the confirm popups found in the world. Replies take
 * the other direction: GetChestItems turns JSON into rewards, and OnGetBuyChestResult passes them
 * to an open chest popup. No back end answers here, so balances and bought flags have to come out
 * unchanged.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/economy/CurrencyPrompts.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopPurchase.h"
#include "foundation/json/JsonParse.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/hud/HudScreens.h"

using shoptest::ShopTest;

namespace {

// Keeps the toast keys in the order they were asked for, so a test can compare the whole list.
// ShowMissing drops its Answer uncalled, so a path waiting on that prompt ends there.
struct Prompts : CurrencyPrompts {
    std::vector<std::string> toasts;
    void ShowMissing(Currency, int, int, Answer) override {}
    void ShowWarningToast(const std::string& key) override { toasts.push_back(key); }
};

class Purchase : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        CurrencyPrompts::Install(&prompts);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // base is torn down and before prompts is destroyed.
        CurrencyPrompts::Install(nullptr);
        ShopTest::TearDown();
    }
    Prompts prompts;
};

Qirv::Json::JsonValue Parse(const char* text) { return Qirv::Json::ParseJsonText(text); }

}  // namespace

// The limit is inclusive: a price of 51 against 50 diamonds gives the toast, while 50 against 50
// adds none.
TEST_F(Purchase, GoldPacksAreCheckedAgainstTheDiamondsAndNothingIsSpent) {
    profile->diamond = 50;
    profile->gold = 7;
    GameUtils::Shop_Buy(nullptr, Offer("Shop.Gold", "Resource.Gold", 51, "Resource.Diamond", 1000));
    EXPECT_EQ(prompts.toasts, std::vector<std::string>{"common.not_enough_diamond"});
    GameUtils::Shop_Buy(nullptr, Offer("Shop.Gold", "Resource.Gold", 50, "Resource.Diamond", 1000));
    EXPECT_EQ(prompts.toasts.size(), 1u);
    GameUtils::Shop_Buy(nullptr, Offer("Shop.Diamond", "Resource.Diamond", 1, "Cash", 80));
    GameUtils::Shop_Buy(nullptr, Offer("Shop.Daily", "Card.Pikeman", 300));
    EXPECT_EQ(profile->diamond, 50);
    EXPECT_EQ(profile->gold, 7);
}

// openChestInfo receives the offer and a callback for the player's choice. The test keeps that
// callback and answers it by hand, so CANCEL and then CONFIRM both belong to the same Shop_Buy
// call.
TEST_F(Purchase, AChestGoesThroughItsInformationAndACancelEndsThere) {
    std::vector<std::string> asked;
    std::function<void(PopupResult)> answer;
    ShopChestHooks::openChestInfo = [&](std::shared_ptr<ShopItemModel> m, std::function<void(PopupResult)> a) {
        asked.push_back(m->_itemId);
        answer = std::move(a);
    };
    GameUtils::Shop_Buy(nullptr, Offer("Shop.Chest", "Chest.Iron.1", 20, "Resource.Gold"));
    EXPECT_EQ(asked, std::vector<std::string>{"Chest.Iron.1"});
    ASSERT_TRUE(answer);
    answer(PopupResult::CANCEL);
    answer(PopupResult::CONFIRM);  // paid in gold: straight to the purchase, which has no back end
    EXPECT_TRUE(prompts.toasts.empty());
}

TEST_F(Purchase, ARepliesRewardsAreReadInOrderAndAnotherShapeGivesNone) {
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Data":{"ChestItems":[]}})")).empty());
    auto two = GameUtils::GetChestItems(
        Parse(R"({"Data":{"ChestItems":[{"Id":"Card.Pikeman","Qty":3},{"Id":"Resource.Gold","Qty":50}]}})"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].Id, "Card.Pikeman");
    EXPECT_EQ(two[0].Qty, 3);
    EXPECT_EQ(two[1].Id, "Resource.Gold");
    EXPECT_EQ(two[1].Qty, 50);
    // A missing ChestItems, a missing Data, an object in place of the list and a top-level array
    // all give an empty vector, the same result as a reply with no rewards.
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Data":{}})")).empty());
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Other":1})")).empty());
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Data":{"ChestItems":{"Id":"x"}}})")).empty());
    EXPECT_TRUE(GameUtils::GetChestItems(Parse("[1,2]")).empty());
}

// Success and a popup are both needed: a failed reply with a popup and a good reply without one
// leave the counter at 0. The reply is the same in the three calls, so the arguments alone make
// the difference.
TEST_F(Purchase, AReplyFeedsAnOpenChestOnlyOnSuccess) {
    int opened = 0;
    size_t rewards = 0;
    ShopChestHooks::openChest = [&](engine::Object*, const std::vector<RewardItemData>& r) {
        ++opened;
        rewards = r.size();
    };
    engine::Object* popup = Obj("OpenChest");
    auto reply = Parse(R"({"Data":{"ChestItems":[{"Id":"Card.Pikeman","Qty":3}]}})");
    GameUtils::OnGetBuyChestResult(false, reply, popup);
    GameUtils::OnGetBuyChestResult(true, reply, nullptr);
    EXPECT_EQ(opened, 0);
    GameUtils::OnGetBuyChestResult(true, reply, popup);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rewards, 1u);
}

// A chest priced in an event currency the player lacks asks to cover the
// shortfall with diamonds; the yes goes ahead only when the diamonds reach.
TEST_F(Purchase, AnEventCurrencyShortfallAsksForItsDiamondsAndChecksThem) {
    // The question popup is built from this template; txtContent points at the Content child,
    // whose LocalText holds the phrase and parameters compared below.
    Tmpl(
        "components: {Popup_Confirm: {txtContent: Content}}\nchildren:\n"
        "  Content: {components: {Text: {}, LocalText: {}}}\n",
        Popup_Confirm::kTemplate);
    std::function<void(PopupResult)> info;
    ShopChestHooks::openChestInfo = [&](std::shared_ptr<ShopItemModel>, std::function<void(PopupResult)> a) {
        info = std::move(a);
    };
    // A closed popup may still be found until a frame has passed, so those being destroyed are
    // skipped. A null result means no question is open.
    auto question = [&]() -> Popup_Confirm* {
        for (auto* q : world.FindObjectsOfType<Popup_Confirm>())
            if (!q->GetObject()->IsDestroying()) return q;
        return nullptr;
    };
    struct Case {
        const char* type;
        float price;
        const char* balance;
        const char* content;
        const char* missing;  // the shortfall, cut to whole units
        int diamonds;         // what covering it costs
    };
    // The shortfall is price minus balance with the fraction dropped: 10.7 - 7 = 3.7 reads 3, and
    // 6.5 - 2 = 4.5 reads 4.
    const Case cases[] = {
        {"EventResource.DarkSoul", 10.7f, "7", "title.warning.diamond_for_dark_soul", "3", 2},
        {"EventResource.Fame", 25, "0", "title.warning.diamond_for_fame", "25", 3},  // priced as dark souls
        {"EventResource.GoldIngot", 6.5f, "2", "title.warning.diamond_for_gold_ingot", "4", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Frames(1);
        // Toasts pile up over the rounds, so a round compares against its own starting count.
        size_t toasts = Toasts().size();
        // The balance is stored as text under the currency's id; GetEventResource reads it back as
        // a number at the end of the round.
        player->Data().Set(c.type, std::make_shared<std::string>(c.balance));
        profile->diamond = c.diamonds - 1;
        GameUtils::Shop_Buy(nullptr, Offer("Shop.Chest", "Chest.Iron.1", c.price, c.type));
        ASSERT_TRUE(info);

        info(PopupResult::CONFIRM);
        Popup_Confirm* q = question();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Content()->PhraseName(), c.content);
        EXPECT_EQ(q->Content()->GetParams(), std::vector<std::string>{c.missing});
        q->Close();  // no: nothing more
        Frames(1);
        EXPECT_EQ(Toasts().size(), toasts);

        info(PopupResult::CONFIRM);
        ASSERT_NE(q = question(), nullptr);
        q->Confirm();  // one diamond short
        Frames(1);
        ASSERT_EQ(Toasts().size(), toasts + 1);
        EXPECT_EQ(Toasts().back(), "common.not_enough_diamond");

        // The diamonds change here without a new Shop_Buy and the yes now passes, so the balance
        // has to be read when the player answers, not when the chest information opened. Having
        // exactly the cost is enough.
        profile->diamond = c.diamonds;
        info(PopupResult::CONFIRM);
        ASSERT_NE(q = question(), nullptr);
        q->Confirm();  // enough: on to the purchase, which spends nothing here
        Frames(1);
        EXPECT_EQ(Toasts().size(), toasts + 1);
        EXPECT_EQ(profile->diamond, c.diamonds);
        EXPECT_EQ(profile->GetEventResource(c.type), std::stoi(c.balance));
    }
    // Enough of the currency: no question at all.
    player->Data().Set("EventResource.Fame", std::make_shared<std::string>("30"));
    // Price and balance are both 30, so the shortfall is zero. This call also replaces info with
    // its own callback.
    GameUtils::Shop_Buy(nullptr, Offer("Shop.Chest", "Chest.Iron.1", 30, "EventResource.Fame"));
    info(PopupResult::CONFIRM);
    EXPECT_EQ(question(), nullptr);
}

TEST_F(Purchase, ASpecialDealIsHandedOnWithoutBeingMarkedBought) {
    for (const char* shop : {"Shop.Special", "Shop.EventSpecial"}) {
        auto* deal = Make<ShopItemUI_SpecialDeal>("Deal");
        // With time left and an unbought offer the tile has no reason of its own to go, so a
        // removal could come only from the purchase path.
        deal->_refreshTime = Now() + 60000;
        int gone = 0;
        deal->SetDestroyedListener([&] { ++gone; });
        auto offer = Offer(shop, "Deal.Starter", 5, "Cash");
        deal->SetData(offer);
        GameUtils::Shop_Buy(deal, offer);
        Frames(5);
        // No purchase answers here: the deal stays on sale and on screen.
        EXPECT_FALSE(offer->_purchased) << shop;
        EXPECT_EQ(gone, 0) << shop;
        EXPECT_FALSE(deal->GetObject()->IsDestroying()) << shop;
    }
}

TEST_F(Purchase, TheOpenersHandOverReachesTheDispatcher) {
    // Openers reach the dispatcher through this function, so it has to be set before the calls
    // below. It takes a tile's object or null along with the offer.
    ASSERT_TRUE(HudScreens::shopBuy);
    profile->diamond = 50;
    engine::Object* item = Make<ShopItemUI>("Tile")->GetObject();
    HudScreens::shopBuy(item, Offer("Shop.Gold", "Resource.Gold", 51, "Resource.Diamond", 1000));
    EXPECT_EQ(prompts.toasts, std::vector<std::string>{"common.not_enough_diamond"});
    std::vector<std::string> asked;
    ShopChestHooks::openChestInfo = [&](std::shared_ptr<ShopItemModel> m, std::function<void(PopupResult)>) {
        asked.push_back(m->_itemId);
    };
    HudScreens::shopBuy(nullptr, Offer("Shop.Chest", "Chest.Iron.1", 20));
    EXPECT_EQ(asked, std::vector<std::string>{"Chest.Iron.1"});
}
