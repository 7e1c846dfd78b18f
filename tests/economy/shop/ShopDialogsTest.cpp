/*
 * Exercises the shop's buying dialogs, the merchandise widget and the question that leads to the
 * diamond shop, checking answers, balances and pictures. Dialogs are built in code with only the
 * parts a test needs. A buy click in the card dialog compares price and balance, calls back and
 * then flies the cards over several frames, so a test has to run frames before it reads the end
 * state. The dialogs leave the balance alone and only report an answer, whereas Merchandise::Buy
 * takes the gold and grants the goods itself.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/records/MerchandiseData.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/shop/MerchandiseBehaviour.h"
#include "economy/shop/Popup_Shop.h"
#include "economy/shop/ShopDialogs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "scenes/PopupNode.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/widgets/ScrollToObject.h"

using shoptest::ShopTest;

namespace {

/// Stands in for the card pop-up the details button opens, and notes how.
class CardInfoProbe : public engine::Component, public ICardInfoPopup {
public:
    static void Describe(engine::Fields<CardInfoProbe>& f) { f.Base<engine::Component>().Name("CardInfoProbe"); }
    void ShowWithCardInfo(const std::string& cardId, bool canUpgrade, int displaylevel, bool canEquip,
                          std::function<void(int)> callback) override {
        // The callback is reduced to whether one was given, so a whole call can be compared as a
        // single string.
        calls.push_back(fmt::format("{} upgrade={} level={} equip={} answer={}", cardId, canUpgrade, displaylevel,
                                    canEquip, bool(callback)));
    }
    // Static because the probe is created from a template by the dialog and the test holds no
    // pointer to it. The list outlives each probe, so a test clears it before use.
    static inline std::vector<std::string> calls;
};

class Dialogs : public ShopTest {
protected:
    // Makes a card dialog with the given number of row pictures and flying pictures. All start
    // inactive, so those counted by Shown later are the ones the dialog turned on.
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
    // Counts by each object's own active flag, so the state of its parents plays no part.
    static int Shown(const std::vector<engine::Ref<engine::Image>>& images) {
        int n = 0;
        for (auto& i : images) n += i->GetObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Dialogs, TheCardRowShowsOnePicturePerCardUpToFive) {
    // Pairs of quantity and pictures shown. Up to three the two agree, four already fills the row
    // of five, and a negative quantity shows none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 5}, {5, 5}, {12, 5}, {-2, 0}};
    for (auto [quantity, shown] : cases) {
        // Six pictures are one more than the limit, so the cap of five cannot come from the length
        // of the list. A new dialog for each case keeps pictures from an earlier one out of the
        // count.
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
    // Adding ok counts only the yes answers; a false one would leave the total unchanged.
    dialog->Show(
        "Card.Bowman", 31, "Resource.Diamond", 2, [&](bool ok) { answers += ok; },
        MainHudDisplayFlag::ShowOnlyResourceNoKey);
    EXPECT_FALSE(dialog->IsMaxLevel());
    dialog->OnBuyClick();  // one diamond short
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(dialog->Animating());

    // Lowering the price to the 30 diamonds held shows that the comparison includes equality.
    dialog->_price = 30;
    dialog->OnBuyClick();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(dialog->Animating());
    dialog->Close();  // ignored while the cards fly
    // Thirty frames are enough for both cards to land. Until then Close is refused, and the
    // earlier call is dropped rather than carried out late.
    Frames(30);
    EXPECT_FALSE(dialog->GetObject()->IsDestroying());
    EXPECT_FALSE(dialog->Animating());
    EXPECT_EQ(dialog->CardAnimationTotal(), 2);
    EXPECT_EQ(Shown(dialog->_cardAnimation), 2);
    dialog->OnBuyClick();  // calls back again, without a second animation
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(dialog->Animating());
    // Two yes answers have gone out and the balance is untouched, because the callback here spends
    // nothing and the dialog only compares.
    EXPECT_EQ(profile->diamond, 30);
}

TEST_F(Dialogs, MoreCardsThanFlyingPicturesFlyAllThereAre) {
    Own("Card.Bowman", 1, 1);
    profile->diamond = 100;
    auto* dialog = CardDialog(5, 3);
    // Seven cards but three flying pictures: the total is cut to three, since going on to a fourth
    // would run past the list. The callback is null, so buying also has to work with nobody to
    // answer.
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
    // The balance covers the price ten times over, so only the top level can be what stops this
    // click.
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
    // The price equals the 40 diamonds held, so the cost keeps its normal colour and the click is
    // answered.
    dialog->Show("Pack.Gold.1", 40, 1000, [&](bool ok) { answers += ok; });
    EXPECT_NE(dialog->_txtCost->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(dialog->_txtCost->GetText(), "40");
    // The amount reads as the pack's tile writes it.
    EXPECT_EQ(dialog->_txtQuantity->GetText(), "1 000");
    dialog->OnBuyClick();
    EXPECT_EQ(answers, 1);

    // This dialog has no quantity text, so Show also has to cope with that reference being unset.
    // At 41 the price is one above the balance, which is enough to turn the cost red.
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
    // One gold short: a refused purchase must leave both the balance and the Purchased mark as
    // they were.
    profile->gold = 199;
    EXPECT_FALSE(Merchandise::Buy(offer));
    EXPECT_EQ(profile->gold, 199);
    EXPECT_FALSE(offer.Purchased);
    profile->gold = 200;
    EXPECT_TRUE(Merchandise::Buy(offer));
    EXPECT_EQ(profile->gold, 0);
    // Buy marks the caller's own record, and that mark is what blocks a second purchase.
    EXPECT_TRUE(offer.Purchased);
    auto card = player->Data().Get<CardProgressData>("Card.Bowman");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Qty, 4);
    // More than the price again, so the refusal that follows comes from the Purchased mark and not
    // from the balance.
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
    // The localized text sits on the same object as the price, so the sold-out phrase takes the
    // place of the number.
    auto* local = price->AddComponent<Qirv::Localization::LocalText>();
    profile->gold = 1000;
    // The widget looks up its record and sets its nodes once a frame runs, so the checks have to
    // wait for it.
    Frames(1);
    EXPECT_EQ(widget->Record(), nullptr);
    EXPECT_TRUE(widget->unlockNode->ActiveSelf());
    EXPECT_FALSE(widget->lockNode->ActiveSelf());
    EXPECT_EQ(local->PhraseName(), "shop.merchandise.sold_out");
    // With no record there is no price to read, so Buy has to return before it touches the
    // balance.
    widget->Buy();
    EXPECT_EQ(profile->gold, 1000);
}

TEST_F(Dialogs, TheProgressBarRisesFromTheCardsHeldToThoseWithThePurchase) {
    Own("Card.Bowman", 1, 1);  // level 2 needs two copies
    profile->diamond = 100;
    auto* dialog = CardDialog(5, 5);
    auto* bar = Obj("Bar", dialog->GetObject())->AddComponent<ShopCardProgressBar>();
    bar->txtValue = engine::Ref<engine::Text>(Obj("Value", bar->GetObject())->AddComponent<engine::Text>());
    bar->slider = engine::Ref<engine::Slider>(Obj("Slider", bar->GetObject())->AddComponent<engine::Slider>());
    dialog->_progressBar = engine::Ref<ShopCardProgressBar>(bar);
    dialog->Show("Card.Bowman", 10, "Resource.Diamond", 3, nullptr, MainHudDisplayFlag::ShowOnlyResourceNoKey);
    // One copy held of the two needed gives a slider value of 1 / 2 = 0.5.
    EXPECT_EQ(bar->txtValue->GetText(), "1/2");
    EXPECT_FLOAT_EQ(bar->slider->Value(), 0.5f);

    dialog->OnBuyClick();
    std::vector<std::string> seen;
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        // Keeps a text only when it differs from the last one, so the list holds the steps of the
        // count and not one entry a frame.
        if (seen.empty() || seen.back() != bar->txtValue->GetText()) seen.push_back(bar->txtValue->GetText());
    }
    ASSERT_GE(seen.size(), 3u) << "it rises through the values between";
    EXPECT_EQ(seen.front(), "1/2") << "the bar waits for the cards to fly";
    // The one card held plus the three bought makes 4 of 2. The text may go past the need, but the
    // slider stops at its full value of 1.
    EXPECT_EQ(seen.back(), "4/2");
    EXPECT_FLOAT_EQ(bar->slider->Value(), 1.f);
}

TEST_F(Dialogs, TheDetailsButtonOpensTheCardToReadOnly) {
    // The type has to be registered before a template that names it can be instantiated.
    engine::Register<CardInfoProbe>();
    CardInfoProbe::calls.clear();
    Own("Card.Bowman", 1, 1);
    auto* dialog = CardDialog(5, 5);
    dialog->_btnShowcardDetail =
        engine::Ref<engine::Button>(Obj("Details", dialog->GetObject())->AddComponent<engine::Button>());
    // The probe sits on a child of the template's root, so the dialog has to search below the root
    // for the card pop-up.
    dialog->_popupCardDetailRef =
        Tmpl("name: CardInfo\nchildren:\n  Body: {components: {CardInfoProbe: {}}}\n", "TestShop/CardInfo");
    dialog->Show("Card.Bowman", 10, "Resource.Diamond", 1, nullptr, MainHudDisplayFlag::ShowOnlyResourceNoKey);
    // Filling the dialog twice is deliberate: if each Show added another click listener, the
    // single click would be recorded twice.
    dialog->Show("Card.Bowman", 10, "Resource.Diamond", 1, nullptr, MainHudDisplayFlag::ShowOnlyResourceNoKey);
    dialog->_btnShowcardDetail->onClick.Invoke();
    EXPECT_EQ(CardInfoProbe::calls,
              std::vector<std::string>{"Card.Bowman upgrade=false level=-1 equip=false answer=false"})
        << "one pop-up a click, however often the dialog was filled";
}

TEST_F(Dialogs, TheRestOfTheFlyingCardsTakeTheirPictureFromTheSixthOn) {
    auto* dialog = CardDialog(0, 7);
    engine::Sprite all, rest;
    dialog->LoadCardAnimationImage(engine::Ref<engine::Sprite>(&all));
    dialog->LoadRestCardAnimationImage(engine::Ref<engine::Sprite>(&rest));
    // Sprites are told apart by address alone. Indices 0 to 4 keep the first picture, while 5 and
    // 6 take the second.
    for (size_t i = 0; i < dialog->_cardAnimation.size(); ++i)
        EXPECT_EQ(dialog->_cardAnimation[i]->GetSprite(), i < 5 ? &all : &rest) << i;
}

TEST_F(Dialogs, BuycardFliesTheCardsOnceWithoutACheckOrAnAnswer) {
    Own("Card.Bowman", 1, 1);
    profile->diamond = 0;  // the price is out of reach: nothing checks it
    int answers = 0;
    auto* dialog = CardDialog(5, 5);
    dialog->Show(
        "Card.Bowman", 500, "Resource.Diamond", 3, [&](bool) { ++answers; }, MainHudDisplayFlag::ShowOnlyResourceNoKey);
    dialog->Buycard();
    EXPECT_TRUE(dialog->Animating());
    // Steps to the moment the first card appears. The limit of 30 frames ends the loop if none
    // does, and the assertion after it then reports that.
    for (int i = 0; i < 30 && Shown(dialog->_cardAnimation) == 0; ++i) Frames(1);
    ASSERT_EQ(Shown(dialog->_cardAnimation), 1);
    // Hiding the pictures by hand makes a restart visible: the first run still has two cards to
    // show, while a second run from the start would show three.
    for (auto& image : dialog->_cardAnimation) image->GetObject()->SetActive(false);
    dialog->Buycard();  // while the cards fly: ignored
    Frames(30);
    EXPECT_FALSE(dialog->Animating());
    EXPECT_EQ(Shown(dialog->_cardAnimation), 2) << "only the rest of the first run's three cards";
    EXPECT_EQ(answers, 0);
    // Buycard only plays the animation, so the dialog does not count as having bought anything.
    EXPECT_FALSE(dialog->Purchased());
    EXPECT_EQ(profile->diamond, 0);
}

// Short of diamonds, the gold pack's dialog gives way to the go-to-shop
// question; its yes brings an open shop to the front on its diamonds.
TEST_F(Dialogs, TheGoToShopAnswerBringsTheOpenShopUpOnItsDiamonds) {
    PopupNode* node = Make<PopupNode>("Popups");
    // The question is created from this template, so it has to be registered before a dialog falls
    // short of diamonds.
    Tmpl("components: {Popup_Confirm: {}}\n", Popup_Confirm::kTemplate);
    profile->diamond = 10;

    auto* shop = Make<Popup_Shop>("Shop");
    engine::Object* view = Obj("View", shop->GetObject());
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::Object* content = Obj("Content", view);
    scroll->content = engine::Ref<engine::Transform>(content->GetTransform());
    shop->_scrolltoObject = engine::Ref<ScrollToObject>(view->AddComponent<ScrollToObject>());
    shop->_diamondContent = engine::Ref<engine::Transform>(Obj("Diamonds", content)->GetTransform());
    shop->Show();
    // Another pop-up opened on top keeps the shop from being the last sibling, so coming to the
    // front is a change the test can see.
    Make<Popup>("Other")->Show();

    int answers = 0;
    // Opens a pack dialog that costs 40 against the 10 diamonds held, clicks buy and returns the
    // question now on top. The cast gives null when something else is there, so callers test the
    // pointer before they use it.
    auto goldDialog = [&] {
        auto* dialog = Make<Popup_ConfirmBuyCard>("GoldDialog");
        dialog->Show("Pack.Gold.1", 40, 1000, [&](bool) { ++answers; });
        dialog->OnBuyClick();
        EXPECT_TRUE(dialog->GetObject()->IsDestroying()) << "the dialog closes before the question";
        auto* question = dynamic_cast<Popup_Confirm*>(Popup::Top());
        EXPECT_NE(question, nullptr);
        return question;
    };

    // Closing the question without confirming counts as a no: the shop neither scrolls nor moves
    // forward.
    if (Popup_Confirm* question = goldDialog()) question->Close();  // no
    EXPECT_FALSE(shop->_scrolltoObject->Lerping());
    EXPECT_NE(shop->GetObject()->SiblingIndex(), int(node->GetObject()->ChildCount()) - 1);

    if (Popup_Confirm* question = goldDialog()) question->Confirm();  // yes
    EXPECT_TRUE(shop->_scrolltoObject->Lerping()) << "the view moves to the diamonds";
    // Later siblings are drawn over earlier ones, so the last index, ChildCount - 1, is the front.
    EXPECT_EQ(shop->GetObject()->SiblingIndex(), int(node->GetObject()->ChildCount()) - 1) << "drawn in front";
    EXPECT_TRUE(Toasts().empty());

    // The frame lets the closed shop really go, so that the next yes finds none open and falls
    // back to a toast.
    shop->Close();
    Frames(1);
    if (Popup_Confirm* question = goldDialog()) question->Confirm();  // yes, with no shop open
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Go to shop"});
    EXPECT_EQ(answers, 0) << "nothing was bought";
    EXPECT_EQ(profile->diamond, 10);
}
