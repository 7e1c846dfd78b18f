/*
 * Checks how ShopManager decides whether the player can pay, and how shop data becomes models. A
 * TryToSpend call answers at once when the balance is enough. Otherwise the gold and event
 * currencies go to the installed CurrencyPrompts with the shortfall and its price in diamonds, and
 * the caller hears back only after the player confirms. These calls check balances without
 * deducting from them.
 */
#include "data/economy/ShopManager.h"

#include <gtest/gtest.h>

#include "../master/MasterFixture.h"
#include "data/economy/CurrencyPrompts.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"

namespace {

// Stands in for the dialogs by recording each request. The answer callback is kept with it, so a
// test can change the player's balance before answering, or leave the request unanswered.
struct FakePrompts : CurrencyPrompts {
    struct Shown {
        Currency currency;
        int shortfall, price;
        Answer answer;
    };
    std::vector<Shown> shown;
    std::vector<std::string> toasts;
    void ShowMissing(Currency c, int shortfall, int price, Answer answer) override {
        shown.push_back({c, shortfall, price, std::move(answer)});
    }
    void ShowWarningToast(const std::string& key) override { toasts.push_back(key); }
};

class ShopTest : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        player = Player::Create("Tester");
        auto profile = std::make_shared<ProfileData>();
        profile->gold = 100;
        profile->diamond = 10;
        player->SetProfile(profile);
        // Installs a pointer to a member of this fixture, so TearDown must uninstall it; otherwise
        // it would dangle once the fixture is destroyed.
        CurrencyPrompts::Install(&prompts);
    }
    void TearDown() override {
        CurrencyPrompts::Install(nullptr);
        Player::ClearDefaultData(false);
        MasterDataTest::TearDown();
    }
    int Gold() const { return player->Gold(); }

    Player* player = nullptr;
    FakePrompts prompts;
    ShopManager shop;
};

TEST_F(ShopTest, EnoughGoldAnswersAtOnce) {
    std::vector<bool> answers;
    // A balance exactly equal to the price is enough. The next call shows that a null callback is
    // accepted.
    shop.TryToSpendGold(100, [&](bool ok) { answers.push_back(ok); });
    shop.TryToSpendGold(0, nullptr);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ShopTest, AShortfallIsOfferedForDiamondsReadWhenConfirmed) {
    std::vector<bool> answers;
    shop.TryToSpendGold(110, [&](bool ok) { answers.push_back(ok); });  // 10 short: 2 diamonds
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].shortfall, 10);
    EXPECT_EQ(prompts.shown[0].price, 2);
    EXPECT_TRUE(answers.empty());

    player->Profile()->diamond = 2;  // exactly enough by the time the player answers
    // The diamonds are compared with the price now, not when the prompt was shown: 2 against 2 is
    // enough. In the next round 1 against 2 fails, which answers false and shows the toast.
    prompts.shown[0].answer(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(prompts.toasts.empty());

    shop.TryToSpendGold(110, [&](bool ok) { answers.push_back(ok); });
    player->Profile()->diamond = 1;
    prompts.shown[1].answer(true);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(prompts.toasts, std::vector<std::string>{"common.not_enough_diamond"});

    shop.TryToSpendGold(110, [&](bool ok) { answers.push_back(ok); });
    prompts.shown[2].answer(false);  // closed: the caller hears nothing
    EXPECT_EQ(answers.size(), 2u);
    // The confirmed purchase took nothing: gold is still 100, and the single diamond is the one
    // set above.
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(player->Diamond(), 1);
}

TEST_F(ShopTest, EventCurrenciesArePricedInGold) {
    // The amount is stored as text under the currency's own key. With 3 held and 4 wanted, only
    // the one missing ingot is priced.
    player->Data().Set("EventResource.GoldIngot", std::make_shared<std::string>("3"));
    shop.TryToSpendGoldIngot(4, nullptr);   // 1 ingot = 10 gold = 2 diamonds
    shop.TryToSpendDarkSoul(5, nullptr);    // no record: all 5 missing = 10 gold
    shop.TryToSpendFame(50, nullptr);       // 100 gold = 5 diamonds
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown[0].currency, CurrencyPrompts::Currency::GoldIngot);
    EXPECT_EQ(prompts.shown[0].shortfall, 1);
    EXPECT_EQ(prompts.shown[0].price, 2);
    EXPECT_EQ(prompts.shown[1].price, 2);
    EXPECT_EQ(prompts.shown[2].currency, CurrencyPrompts::Currency::Fame);
    EXPECT_EQ(prompts.shown[2].price, 5);
}

TEST_F(ShopTest, DiamondsAndGoldPurchasesOnlyCheck) {
    std::vector<bool> answers;
    shop.TryToSpendDiamond(10, [&](bool ok) { answers.push_back(ok); });
    // Missing diamonds cannot be bought with diamonds, so the answer is false at once, without an
    // offer to make up the difference.
    shop.TryToSpendDiamond(11, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    ShopItemModel offer;
    offer._priceType = "Resource.Diamond";
    offer._price = 10;
    shop.BuyGold(offer);
    offer._priceType = "Resource.Gold";
    offer._price = 1e6f;
    shop.BuyGold(offer);
    // The failed 11-diamond call above raised no toast, since it reports through its callback
    // only. The gold-priced offer raises none either, though its price is far above the 100 gold
    // held.
    EXPECT_TRUE(prompts.toasts.empty());
    offer._priceType = "Resource.Diamond";
    offer._price = 11;
    shop.BuyGold(offer);
    EXPECT_EQ(prompts.toasts, std::vector<std::string>{"common.not_enough_diamond"});
    EXPECT_EQ(player->Diamond(), 10);
}

TEST(ShopModels, ShopsAreFoundByKeyAndOffersClassified) {
    ShopManager shop;
    EXPECT_EQ(ShopManager::Instance(), &shop);
    EXPECT_EQ(shop.GetShop("Shop.Gold"), nullptr);
    ShopInfoData info;
    info.RefreshDate = 1234;
    auto first = ShopModel::CreateFrom(info, "Shop.Gold");
    auto second = ShopModel::CreateFrom(info, "Shop.Gold");
    shop.SetShopModels({first, second, ShopModel::CreateFrom(info, "Shop.Free")});
    // Replaces the whole list rather than adding to it, so Shop.Free is gone afterwards. Two shops
    // with the same key both count, and GetShop returns the first of them.
    shop.SetShopModels({first, second});
    EXPECT_EQ(shop.Count(), 2);
    EXPECT_EQ(shop.GetShop("Shop.Gold"), first.get());
    EXPECT_EQ(shop.GetShop("Shop.Free"), nullptr);
    EXPECT_EQ(first->_refreshTime, 1234);

    using T = ShopItemModel::ShopType;
    EXPECT_EQ(ShopItemModel::GetShopType("Shop.Chest"), T::PremiumChest);
    EXPECT_EQ(ShopItemModel::GetShopType("Shop.EventSpecial"), T::EventSpecial);
    // An empty key falls back to the gold shop.
    EXPECT_EQ(ShopItemModel::GetShopType(""), T::Gold);
    EXPECT_EQ(ShopItemModel::GetItemFlag("Chest.Fire.{0}"), ShopItemFlag::Chest);
    // Card packs share the Chest prefix but count as cards, so the longer prefix has to win over
    // the plain chest rule.
    EXPECT_EQ(ShopItemModel::GetItemFlag("Chest.CardPack.1"), ShopItemFlag::Card);
    EXPECT_EQ(ShopItemModel::GetItemFlag("Resource.Honor"), ShopItemFlag::Gold);
    EXPECT_EQ(ShopItemModel::GetItemFlag("Resource.Diamond"), ShopItemFlag::Diamond);

    ShopItemData data;
    data.Id = "Card.Bowman";
    data.Qty = 3;
    data.PriceType = "Resource.Gold";
    data.Price = 40;
    // The shop type comes from the shop key in the last argument and the item flag from the item's
    // id. The full value below is the quantity, 3; the price of 40 plays no part in it.
    auto offer = ShopItemModel::CreateFrom(data, "Pack.1", "Shop.Daily");
    EXPECT_EQ(offer->_shopType, T::Daily);
    EXPECT_EQ(offer->_itemFlag, ShopItemFlag::Card);
    EXPECT_EQ(offer->GetFullValue(), 3);
}

}  // namespace
