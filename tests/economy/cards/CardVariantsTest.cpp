/*
 * Runs the special kinds of card display and the older operations on rows and bars, each on
 * objects built by hand. A test writes the player's card record or gold, sets the card up from its
 * id, and reads back texts, bar values and which objects are active. Displays take their numbers
 * from the record when they are set up or refreshed, so a change to the record or gold is followed
 * by such a call before anything is checked. The equip menu test goes further, through a picker
 * and its answer callback.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "data/army/ArmyData_Server.h"
#include "data/assets/CardAttributes.h"
#include "data/player/ProfileData.h"
#include "economy/cards/Attributes.h"
#include "economy/cards/CardBarDisplay.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "scenes/PopupNode.h"
#include "scenes/hud/MainHud.h"

using cardtest::CardsTest;

namespace {

// Adds a new profile to the player for each test, so gold and experience set or credited in one
// test do not reach the next.
class Variants : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        profile = std::make_shared<ProfileData>();
        player->SetProfile(profile);
    }
    // Builds a card of the kind asked for, with the copies text and bar as child objects. T must
    // have both txtProgress and progressBar; parts that belong to one kind alone are added by the
    // test itself.
    template <class T>
    T* Card() {
        auto* card = Make<T>("Card");
        engine::Object* host = card->GetObject();
        card->txtProgress = engine::Ref<engine::Text>(Obj("Progress", host)->AddComponent<engine::Text>());
        card->progressBar = engine::Ref<engine::Slider>(Obj("Bar", host)->AddComponent<engine::Slider>());
        return card;
    }
    std::shared_ptr<ProfileData> profile;
};

}  // namespace

TEST_F(Variants, TheManagersCardOffersAnUpgradeOnlyWithCopiesAndGoldEnough) {
    auto* card = Card<CardDisplay_Full>();
    card->upgradeObject = engine::Ref<engine::Object>(Obj("Upgrade", card->GetObject()));
    Own("Card.Bowman", 1, 2);  // copies enough for level 2
    profile->gold = 99;        // one short of its price
    card->Setup("Card.Bowman");
    EXPECT_EQ(card->txtProgress->GetText(), "2/2");
    // The bar ends at the copies needed for the next level, not at a fixed size, so 2 of 2 fills
    // it.
    EXPECT_FLOAT_EQ(card->progressBar->maxValue, 2);
    EXPECT_FALSE(card->upgradeObject->ActiveSelf());
    profile->gold = 100;
    // Copies already suffice; the refresh weighs the gold again, and at exactly 100 the price is
    // met.
    card->RefreshUI();
    EXPECT_TRUE(card->upgradeObject->ActiveSelf());
    Own("Card.Bowman", 2, 9);  // no row for the level after: the top
    // The record was raised after Setup, so "Max" shows that the effect reads the record again and
    // does not keep the level it was set up with. The 9 copies and the gold do not bring the
    // upgrade back.
    card->ShowUpgradeEffect();
    EXPECT_EQ(card->txtProgress->GetText(), "Max");
    EXPECT_FALSE(card->upgradeObject->ActiveSelf());
    // A card not owned shows no copies bar; owned again, the bar is back.
    card->Setup("Card.Horseman");
    EXPECT_FALSE(card->progressBar->GetObject()->ActiveSelf());
    card->Setup("Card.Bowman");
    EXPECT_TRUE(card->progressBar->GetObject()->ActiveSelf());
}

// The upgrade animation's moment lets the experience of the card's new
// level go to the player; with no HUD to fly it to, or no row for the
// level, nothing is credited.
TEST_F(Variants, AnUpgradedCardsExperienceGoesToThePlayer) {
    auto* card = Card<CardDisplay_Full>();
    Own("Card.Bowman", 2);  // the level whose row gains 5
    card->Setup("Card.Bowman");
    card->SpawnExp();
    EXPECT_EQ(profile->Exp(), 0) << "no HUD";
    Make<MainHud>("Hud");
    card->SpawnExp();
    // The credit may come after the call, while the experience is on its way to the HUD, so frames
    // are run before the profile is read.
    Frames(2);
    EXPECT_EQ(profile->Exp(), 5);
    Own("Card.Bowman", 1);  // no row for the first level
    card->Setup("Card.Bowman");
    card->SpawnExp();
    // The same wait as above, so that a late credit would show up as more than 5.
    Frames(2);
    EXPECT_EQ(profile->Exp(), 5);
}

TEST_F(Variants, TheShopsCardAtTheTopLevelCountsTowardOneMore) {
    auto* card = Card<CardDisplay_Shop>();
    card->txtFullLevel = engine::Ref<engine::Text>(Obj("Full", card->GetObject())->AddComponent<engine::Text>());
    // With no next level to take a price from, the shop counts to one more than is held: 7 copies
    // give 7/8.
    Own("Card.Knight", 8, 7);  // an epic card at its top level
    card->Setup("Card.Knight");
    EXPECT_EQ(card->txtProgress->GetText(), "7/8");
    EXPECT_FLOAT_EQ(card->progressBar->maxValue, 8);
    EXPECT_FLOAT_EQ(card->progressBar->Value(), 7);
    // The full-level label takes the place of the progress text, which is still written while
    // hidden; that is why its 7/8 could be read above.
    EXPECT_TRUE(card->txtFullLevel->GetObject()->ActiveSelf());
    EXPECT_FALSE(card->txtProgress->GetObject()->ActiveSelf());
    // The same rule from nothing: 0 copies count towards 1.
    card->Setup("Card.Horseman");  // never held
    EXPECT_EQ(card->txtProgress->GetText(), "0/1");
}

TEST_F(Variants, TrainingCostsNameTheirResource) {
    EXPECT_EQ(CardDisplay_Train::ResourceText("Resource.Steel", 40), "<sprite name=steel> 40");
    EXPECT_EQ(CardDisplay_Train::ResourceText("Resource.Jade", 3), "<sprite name=jade> 3");
    // A resource without a training icon gives an empty text, not a bare number.
    EXPECT_EQ(CardDisplay_Train::ResourceText("Resource.Gold", 3), "");
    auto* card = Make<CardDisplay_Train>("Card");
    card->txtResRequire = engine::Ref<engine::Text>(Obj("Cost", card->GetObject())->AddComponent<engine::Text>());
    Own("Card.Bowman", 1);
    card->Setup("Card.Bowman");
    EXPECT_EQ(card->GetGroupName(), "Skr");
    EXPECT_EQ(card->txtResRequire->GetText(), "<color=green>Max");  // no training step shipped here
}

TEST_F(Variants, TheEquipMenuOpensOnTheChosenCardAndItsUseAnswersThePicker) {
    Make<PopupNode>("Popups");
    Own("Card.Pikeman", 2);
    auto menuRef = Tmpl(R"(
components:
  CardDisplay_MenuEquip: {btnUse: Use}
children:
  Use: {components: {Button: {}}}
)",
                        "Test/Menu");
    auto* picker = Make<Popup_SelectCard>("Picker");
    picker->_cardDisplay_MenuEquip = menuRef;
    std::vector<CardDisplay*> answers;
    picker->Show([&](CardDisplay* c) { answers.push_back(c); });
    auto* chosen = Make<CardDisplay>("Chosen", picker->GetObject());
    chosen->Setup("Card.Pikeman");
    // Set after Setup, which makes the data it belongs to, and before the menu opens, so the menu
    // has a value to carry over.
    chosen->Data()->canSelect = false;
    // Choosing a card in this picker opens the menu beneath that card; the answer waits for the
    // menu's use button.
    picker->OnSelected(chosen);
    CardDisplay_MenuEquip* menu = CardDisplay_MenuEquip::CurrentMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetObject()->Parent(), chosen->GetObject());
    EXPECT_EQ(menu->CardId(), "Card.Pikeman");
    EXPECT_FALSE(menu->Data()->canSelect);
    picker->OnSelected(chosen);  // a second menu replaces the first
    Frames(1);
    ASSERT_NE(CardDisplay_MenuEquip::CurrentMenu(), nullptr);
    EXPECT_NE(CardDisplay_MenuEquip::CurrentMenu(), menu);
    CardDisplay_MenuEquip::CurrentMenu()->btnUse->onClick.Invoke();
    // Use answers the chosen card, then the closing picker answers null. Opening the menu twice
    // added no answer of its own.
    EXPECT_EQ(answers, (std::vector<CardDisplay*>{chosen, nullptr}));
    Frames(1);
    EXPECT_EQ(CardDisplay_MenuEquip::CurrentMenu(), nullptr);
}

TEST_F(Variants, ASmallCardTogglesItsEquippedLookOnlyOnAChange) {
    auto* card = Make<CardDisplay_Simple>("Card");
    card->imgCard = engine::Ref<engine::Image>(Obj("Picture", card->GetObject())->AddComponent<engine::Image>());
    card->Setup("Card.Pikeman");
    card->SetEquiped(true);
    EXPECT_TRUE(card->Equiped());
    // Repeating the same state must leave the card equipped, not flip it back.
    card->SetEquiped(true);
    EXPECT_TRUE(card->Equiped());
    card->Hide();
    EXPECT_EQ(card->imgCard->GetSprite(), nullptr);  // no hidden picture given: none shown
}

TEST_F(Variants, TheOlderCardRowAndTheBarsUncalledOperationsStillWork) {
    auto value = std::make_unique<FloatValueAsset>();
    value->Value = 100;
    auto* base = static_cast<FloatValueAsset*>(engine::Resources::Add(std::move(value), "base"));
    AttributeData health;
    health.formatId = "AttributeFormat.Health";
    health.baseAssetValue = engine::Ref<FloatValueAsset>(base);
    auto* row = Make<AttributesCompoment>("Row");
    row->txtValue = engine::Ref<engine::Text>(Obj("Value", row->GetObject())->AddComponent<engine::Text>());
    // The same figures as the current row gives for this attribute: 121 at level 3, and 12.1 more
    // at level 4, cut to 12.
    row->SetupCard_backup(health, 3, true);
    EXPECT_EQ(row->txtValue->GetText(), "121 <color=green>+ 12");
    row->SetupCard_backup(health, 3, false);
    EXPECT_EQ(row->txtValue->GetText(), "121");

    // The next training level, shown without touching the record.
    Own("Card.Pikeman", 2);
    auto* card = Make<CardDisplay>("Next");
    // The display shows the record's training level plus one, 0 + 1 = 1, while the record itself
    // stays at 0.
    card->SetupNextLevel("Card.Pikeman");
    EXPECT_EQ(card->Data()->trainLevel, 1);
    EXPECT_EQ(Player::GetData<CardProgressData>("Card.Pikeman")->TrainLvl, 0);

    auto* bar = Make<CardBarDisplay>("Bar");
    bar->node = engine::Ref<engine::Transform>(Obj("Node", bar->GetObject())->GetTransform());
    bar->cardTroopRef = Tmpl(
        "components: {CardBattle: {btnPlus: Plus}}\nchildren: {Plus: {components: {Button: {}, TriggerButton: {}}}}\n",
        "Test/BarCard");
    ArmyData_Server army;
    army.Inf = std::make_shared<CharData_Server>();
    army.Inf->Id = "Troop.Inf.Pikeman";
    army.Inf->Qty = 4;
    // The cast names the overload for army data in general, as LoadArmy also has one for the
    // battle's own army type.
    bar->LoadArmy(Team::Player, static_cast<const IArmyData*>(&army), nullptr);
    ASSERT_EQ(bar->Cards().size(), 1u);
    // The bar passes the state on to its cards, where it locks the plus button.
    bar->SetCardOverSize(true);
    EXPECT_FALSE(bar->Cards()[0]->btnPlus->GetObject()->GetComponent<engine::Button>()->Interactable());
    bar->ShowCards(false);  // cards without an animation state machine are passed over
    Frames(2);
    // The list is emptied at once, but the card objects leave the node only when the frame ends,
    // hence the frame before the children are counted.
    bar->ClearCards();
    EXPECT_TRUE(bar->Cards().empty());
    Frames(1);
    EXPECT_EQ(bar->node->ChildCount(), 0u);
}
