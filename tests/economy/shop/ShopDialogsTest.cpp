#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/records/MerchandiseData.h"
#include "economy/shop/MerchandiseBehaviour.h"
#include "economy/shop/ShopDialogs.h"

using shoptest::ShopTest;

namespace {

class Dialogs : public ShopTest {
protected:
    ShopDetailCard* CardDialog(int pictures, int flying) {
        auto* dialog = Make<ShopDetailCard>("CardDialog");
        for (int i = 0; i < pictures; ++i) {
            engine::Object* o = Obj("Picture", dialog->GetObject());
            o->SetActive(false);
            dialog->_cardDisplay.emplace_back(o->AddComponent<engine::Image>());
        }
        for (int i = 0; i < flying; ++i) {
            engine::Object* o = Obj("Flying", dialog->GetObject());
            o->SetActive(false);
            dialog->_cardAnimation.emplace_back(o->AddComponent<engine::Image>());
        }
        dialog->_txtmaxLevel = engine::Ref<engine::Object>(Obj("Max", dialog->GetObject()));
        return dialog;
    }
    static int Shown(const std::vector<engine::Ref<engine::Image>>& images) {
        int n = 0;
        for (auto& i : images) n += i->GetObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Dialogs, TheCardRowShowsOnePicturePerCardUpToFive) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 5}, {5, 5}, {12, 5}, {-2, 0}};
    for (auto [quantity, shown] : cases) {
        auto* dialog = CardDialog(6, 0);
        dialog->LoadCardDisplayQuantity(quantity);
        EXPECT_EQ(Shown(dialog->_cardDisplay), shown) << quantity;
    }
}

TEST_F(Dialogs, ADiamondCardIsBoughtWithExactlyItsPriceAndAnimatesOnce) {
    Own("Card.Bowman", 1, 1);
    profile->diamond = 30;
    int answers = 0;
    auto* dialog = CardDialog(5, 5);
    dialog->Show(
        "Card.Bowman", 31, "Resource.Diamond", 2, [&](bool ok) { answers += ok; },
        MainHudDisplayFlag::ShowOnlyResourceNoKey);
    EXPECT_FALSE(dialog->IsMaxLevel());
    dialog->OnBuyClick();  // one diamond short
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(dialog->Animating());

    dialog->_price = 30;
    dialog->OnBuyClick();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(dialog->Animating());
    dialog->Close();  // ignored while the cards fly
    Frames(30);
    EXPECT_FALSE(dialog->GetObject()->IsDestroying());
    EXPECT_FALSE(dialog->Animating());
    EXPECT_EQ(dialog->CardAnimationTotal(), 2);
    EXPECT_EQ(Shown(dialog->_cardAnimation), 2);
    dialog->OnBuyClick();  // calls back again, without a second animation
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(dialog->Animating());
    EXPECT_EQ(profile->diamond, 30);
}

TEST_F(Dialogs, MoreCardsThanFlyingPicturesFlyAllThereAre) {
    Own("Card.Bowman", 1, 1);
    profile->diamond = 100;
    auto* dialog = CardDialog(5, 3);
    dialog->Show("Card.Bowman", 10, "Resource.Diamond", 7, nullptr, MainHudDisplayFlag::ShowOnlyResourceNoKey);
    dialog->OnBuyClick();
    Frames(30);
    EXPECT_EQ(dialog->CardAnimationTotal(), 3);
    EXPECT_EQ(Shown(dialog->_cardAnimation), 3);
    EXPECT_FALSE(dialog->Animating());
}

TEST_F(Dialogs, ACardAtItsTopLevelShowsTheLabelAndIsNotBought) {
    Own("Card.Pikeman", 13, 0);
    profile->diamond = 100;
    int answers = 0;
    auto* dialog = CardDialog(5, 5);
    dialog->Show(
        "Card.Pikeman", 10, "Resource.Diamond", 1, [&](bool) { ++answers; }, MainHudDisplayFlag::ShowOnlyResourceNoKey);
    EXPECT_TRUE(dialog->IsMaxLevel());
    EXPECT_TRUE(dialog->_txtmaxLevel->ActiveSelf());
    dialog->OnBuyClick();
    EXPECT_EQ(answers, 0);
}

TEST_F(Dialogs, AGoldPackAtTheBalanceGoesAheadAndOneAboveTurnsRed) {
    profile->diamond = 40;
    auto* dialog = Make<Popup_ConfirmBuyCard>("GoldDialog");
    dialog->_txtCost = engine::Ref<engine::Text>(Obj("Cost", dialog->GetObject())->AddComponent<engine::Text>());
    dialog->_txtQuantity =
        engine::Ref<engine::Text>(Obj("Quantity", dialog->GetObject())->AddComponent<engine::Text>());
    int answers = 0;
    dialog->Show("Pack.Gold.1", 40, 1000, [&](bool ok) { answers += ok; });
    EXPECT_NE(dialog->_txtCost->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(dialog->_txtCost->GetText(), "40");
    // The amount reads as the pack's tile writes it.
    EXPECT_EQ(dialog->_txtQuantity->GetText(), "1 000");
    dialog->OnBuyClick();
    EXPECT_EQ(answers, 1);

    auto* dear = Make<Popup_ConfirmBuyCard>("GoldDialog");
    dear->_txtCost = engine::Ref<engine::Text>(Obj("Cost", dear->GetObject())->AddComponent<engine::Text>());
    int dearAnswers = 0;
    dear->Show("Pack.Gold.2", 41, 1000, [&](bool) { ++dearAnswers; });
    EXPECT_EQ(dear->_txtCost->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(profile->diamond, 40);
}

TEST_F(Dialogs, MerchandiseSpendsItsGoldOnceAndGrantsTheGoods) {
    MerchandiseData offer;
    offer.Id = "Card.Bowman";
    offer.Qty = 4;
    offer.Price = 200;
    profile->gold = 199;
    EXPECT_FALSE(Merchandise::Buy(offer));
    EXPECT_EQ(profile->gold, 199);
    EXPECT_FALSE(offer.Purchased);
    profile->gold = 200;
    EXPECT_TRUE(Merchandise::Buy(offer));
    EXPECT_EQ(profile->gold, 0);
    EXPECT_TRUE(offer.Purchased);
    auto card = player->Data().Get<CardProgressData>("Card.Bowman");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Qty, 4);
    profile->gold = 500;
    EXPECT_FALSE(Merchandise::Buy(offer));
    EXPECT_EQ(profile->gold, 500);
}

TEST_F(Dialogs, MerchandiseWithoutItsRecordShowsSoldOutAndBuysNothing) {
    auto* widget = Make<MerchandiseBehaviour>("Merchandise");
    widget->merchandiseId = "Merchandise.Missing";
    widget->lockNode = engine::Ref<engine::Object>(Obj("Lock", widget->GetObject()));
    widget->unlockNode = engine::Ref<engine::Object>(Obj("Open", widget->GetObject()));
    engine::Object* price = Obj("Price", widget->GetObject());
    widget->txtPrice = engine::Ref<engine::Text>(price->AddComponent<engine::Text>());
    auto* local = price->AddComponent<Qirv::Localization::LocalText>();
    profile->gold = 1000;
    Frames(1);
    EXPECT_EQ(widget->Record(), nullptr);
    EXPECT_TRUE(widget->unlockNode->ActiveSelf());
    EXPECT_FALSE(widget->lockNode->ActiveSelf());
    EXPECT_EQ(local->PhraseName(), "shop.merchandise.sold_out");
    widget->Buy();
    EXPECT_EQ(profile->gold, 1000);
}
