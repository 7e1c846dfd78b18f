#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/economy/CurrencyPrompts.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopPurchase.h"
#include "foundation/json/JsonParse.h"

using shoptest::ShopTest;

namespace {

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
        CurrencyPrompts::Install(nullptr);
        ShopTest::TearDown();
    }
    Prompts prompts;
};

Qirv::Json::JsonValue Parse(const char* text) { return Qirv::Json::ParseJsonText(text); }

}  // namespace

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
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Data":{}})")).empty());
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Other":1})")).empty());
    EXPECT_TRUE(GameUtils::GetChestItems(Parse(R"({"Data":{"ChestItems":{"Id":"x"}}})")).empty());
    EXPECT_TRUE(GameUtils::GetChestItems(Parse("[1,2]")).empty());
}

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
