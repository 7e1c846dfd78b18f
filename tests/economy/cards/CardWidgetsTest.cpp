/*
 * Drives the army cards, the plain card display, the training badge, the card bar and the card
 * picker as a player would, by clicks and passing frames. Army slots are made in memory and handed
 * to cards or bars, while the player's own records come from Own; tests compare what each of the
 * two sources contributes. Results are read from texts, active flags, child order and the
 * callbacks the widgets call. Templates are registered before anything makes widgets from them,
 * and frames are run where wiring, list building or removal needs them.
 */
#include <gtest/gtest.h>

#include "../../foundation/localization/BothLanguages.h"
#include "CardsFixture.h"
#include "data/army/ArmyData_Battle.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "economy/cards/CardBarDisplay.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"
#include "foundation/ui/Toast.h"
#include "scenes/PopupNode.h"

using cardtest::CardsTest;

namespace {

// Makes one army entry: a character id, a troop count and the level the army itself holds for it.
// That level can differ from the level in the player's card record.
std::shared_ptr<CharData_Server> Slot(const std::string& charId, int qty, int level = 1) {
    auto s = std::make_shared<CharData_Server>();
    s->Id = charId;
    s->Qty = qty;
    s->Lvl = level;
    return s;
}

// An army card with its buttons, as the card templates make it.
const char* kArmyCard = R"(
components:
  CardBattle: {btnPlus: btnPlus, btnMinus: btnMinus, btnChange: btnChange, txtNumber: Number}
children:
  Number: {components: {Text: {}, TextUIText: {}}}
  btnPlus: {components: {Button: {}, TriggerButton: {}}}
  btnMinus: {components: {Button: {}, TriggerButton: {}}}
  btnChange: {components: {Button: {}, TriggerButton: {}}}
)";

// Keeps one army card template for single cards and bars alike, made on first use, and registers
// plain templates for the picker. Its helpers return live objects, so a test may go on changing
// them.
class Cards : public CardsTest {
protected:
    CardBattle* ArmyCard(const ICharData& slot, Team team = Team::Player) {
        if (!_armyCard) _armyCard = Tmpl(kArmyCard, "Test/ArmyCard");
        engine::Object* o = engine::Instantiate(_armyCard);
        auto* card = o->GetComponent<CardBattle>();
        card->Setup(slot, team);
        Frames(1);  // wires the buttons
        return card;
    }
    // Troops and heroes use the same template here, so a difference between them on the bar comes
    // from the bar's own rules and not from the template. The side is set before any army is
    // loaded, since it decides the order of the cards.
    CardBarDisplay* Bar(BattleSide side) {
        if (!_armyCard) _armyCard = Tmpl(kArmyCard, "Test/ArmyCard");
        auto* bar = Make<CardBarDisplay>("Bar");
        bar->node = engine::Ref<engine::Transform>(Obj("Node", bar->GetObject())->GetTransform());
        bar->cardTroopRef = _armyCard;
        bar->cardHeroRef = _armyCard;
        bar->SetSide(side);
        return bar;
    }
    // Reads the order on screen from the node's children, heroes included, whereas Cards() holds
    // the troops alone. Cards awaiting removal are still children, so a frame has to pass between
    // reloading a bar and calling this.
    static std::vector<std::string> Order(const CardBarDisplay& bar) {
        std::vector<std::string> ids;
        for (size_t i = 0; i < bar.node->ChildCount(); ++i)
            ids.push_back(bar.node->Child(i)->GetObject()->GetComponent<CardBattle>()->CharId());
        return ids;
    }
    /// A card the picker lists, picked by its one button.
    engine::Ref<engine::Template> PickableCard() {
        return Tmpl(R"(
components:
  CardDisplay: {btnSelect: Select}
children:
  Select: {components: {Button: {}, TriggerButton: {}}}
)",
                    "Test/PickCard");
    }
    /// The card picker's template at its plainest: its cards in one list.
    void PlainPicker() {
        // Registered under the picker's own template name, which is where ShowSelect finds it; no
        // handle needs to be kept.
        Tmpl(R"(
components:
  Popup_SelectCard_Conquer: {content: List}
children:
  List: {}
)",
             Popup_SelectCard_Conquer::kTemplate);
    }
    engine::Ref<engine::Template> _armyCard;
};

}  // namespace

TEST_F(Cards, ArmyCardsStepByTheUnitsThatFillFourPlaces) {
    struct Case {
        const char* charId;
        CharSizeEnum size;
        int step;
    };
    // The step is four places divided by the places one unit takes: a unit of two places steps by
    // 4 / 2 = 2.
    const Case cases[] = {{"Troop.Inf.Pikeman", CharSizeEnum::O, 4},
                          {"Troop.Skr.Bowman", CharSizeEnum::OO, 2},
                          {"Troop.Cav.Horseman", CharSizeEnum::OOOO, 1},
                          {"Troop.Cav.Knight", CharSizeEnum(0), 4}};  // an unset size counts as one place
    for (const Case& c : cases) {
        CharacterAsset* character = CharacterAsset::LoadCharacter(c.charId);
        ASSERT_NE(character, nullptr) << c.charId << " faults " << engine::log::FaultCount();
        // The size is changed on the loaded asset, before the card is made, so that the card is
        // set up with it.
        character->_charSize = c.size;
        CardBattle* card = ArmyCard(*Slot(c.charId, 8));
        std::vector<std::pair<int, int>> changes;
        card->SetAmountChangedListener([&](CardBattle*, int from, int to) { changes.emplace_back(from, to); });
        // One plus and two minus leave the amount one step below the start. For a step of 4 that
        // is 8, 12, 8, 4, with three calls to the listener.
        card->btnPlus->CheckClick();
        EXPECT_EQ(card->Amount(), 8 + c.step) << c.charId;
        card->btnMinus->CheckClick();
        card->btnMinus->CheckClick();
        EXPECT_EQ(card->Amount(), 8 - c.step) << c.charId;
        ASSERT_EQ(changes.size(), 3u);
        EXPECT_EQ(changes[0], std::make_pair(8, 8 + c.step));
        EXPECT_EQ(card->txtNumber->text(), std::to_string(8 - c.step));
    }
}

TEST_F(Cards, NoTroopsLeftMeansNoMinusAndTheTutorialNamesTheButtons) {
    CardBattle* card = ArmyCard(*Slot("Troop.Skr.Bowman", 2));
    EXPECT_EQ(card->GetObject()->Name(), "Skr");
    EXPECT_EQ(card->btnPlus->overrideMessage, "Skr.Plus");
    EXPECT_EQ(card->btnMinus->overrideMessage, "Skr.Minus");
    EXPECT_EQ(card->btnChange->GetObject()->Name(), "btnChangeSkr");
    auto* minus = card->btnMinus->GetObject()->GetComponent<engine::Button>();
    EXPECT_TRUE(minus->Interactable());
    // The last two bowmen go in one step, and reaching 0 locks the minus button.
    card->OnMinusClick();
    EXPECT_EQ(card->Amount(), 0);
    EXPECT_FALSE(minus->Interactable());
    int calls = 0;
    card->SetAmountChangedListener([&](CardBattle*, int, int) { ++calls; });
    // Called directly, past the locked button, to show that the method itself stops at 0 and does
    // not report a change that did not happen.
    card->OnMinusClick();
    EXPECT_EQ(card->Amount(), 0);
    EXPECT_EQ(calls, 0);

    // Being over size locks the plus button for as long as it lasts; troops can then no longer be
    // added by a click.
    card->SetOverSize(true);
    EXPECT_FALSE(card->btnPlus->GetObject()->GetComponent<engine::Button>()->Interactable());
    card->SetOverSize(false);
    EXPECT_TRUE(card->btnPlus->GetObject()->GetComponent<engine::Button>()->Interactable());
}

TEST_F(Cards, AChangeRequestListenerIsTakenOncePerSecondAndAHalf) {
    CardBattle* card = ArmyCard(*Slot("Troop.Inf.Pikeman", 4));
    int first = 0, second = 0, third = 0;
    card->SetCardRequestChangeListener([&](CardBattle*) { ++first; });
    // Comes in the same instant as the first one, well inside the waiting time.
    card->SetCardRequestChangeListener([&](CardBattle*) { ++second; });  // too soon: ignored
    Frames(48);                                                          // 1.6 s
    card->SetCardRequestChangeListener([&](CardBattle*) { ++third; });
    // Listeners add up: the third joins the first and does not replace it, so one click reaches
    // both, and the ignored second hears nothing.
    card->btnChange->CheckClick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
}

TEST_F(Cards, AskingToShowAllTellsEveryListenerTheCardAndItsObject) {
    CardBattle* card = ArmyCard(*Slot("Troop.Inf.Pikeman", 4));
    std::vector<std::pair<engine::Object*, CardBattle*>> heard;
    card->SetCardShowAllListener([&](engine::Object* o, CardBattle* c) { heard.emplace_back(o, c); });
    // An empty listener is passed over: asking to show all must neither call it nor stop before
    // the listener added after it.
    card->SetCardShowAllListener(nullptr);
    card->SetCardShowAllListener([&](engine::Object* o, CardBattle* c) { heard.emplace_back(o, c); });
    card->OnRequestShowAll();
    // Two calls, one for each real listener; unlike change requests, these are taken without any
    // waiting time between them.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, card->GetObject());
    EXPECT_EQ(heard[0].second, card);
    EXPECT_EQ(heard[1], heard[0]);
}

TEST_F(Cards, APlayersCardShowsItsOwnLevelAndACardWithoutRecordOrSocketsStillShows) {
    Own("Card.Bowman", 6);
    // The slot says level 2 and the record level 6. The player's card shows the record, and the
    // slot's own value stays readable as the battle level.
    CardBattle* owned = ArmyCard(*Slot("Troop.Skr.Bowman", 4, 2));
    EXPECT_EQ(owned->Level(), 6);        // the card as upgraded
    EXPECT_EQ(owned->BattleLevel(), 2);  // the army's own entry is left alone
    // The record belongs to the player, so an enemy's card of the same character shows the level
    // in its slot.
    CardBattle* enemy = ArmyCard(*Slot("Troop.Skr.Bowman", 4, 2), Team::Enemy);
    EXPECT_EQ(enemy->Level(), 2);

    // No record for the card, no player at all, no training sockets.
    Player::ClearDefaultData(false);
    auto* display = Make<CardDisplay>("Card");
    auto* badge = Make<TrainLevelDisplay>("Badge");
    display->trainLevelDisplay = engine::Ref<TrainLevelDisplay>(badge);
    // Without a record the display falls back to the slot, hence level 5. The badge has no sockets
    // to light, and the set-up must get through that as well.
    display->Setup(*Slot("Troop.Cav.Horseman", 3, 5), Team::Player);
    ASSERT_NE(display->Data(), nullptr);
    EXPECT_EQ(display->Level(), 5);
    display->Setup(*Slot("Troop.Cav.Unknown", 3, 5), Team::Player);  // no such character
    // A failed set-up also drops the model of the card shown before, so nothing of the horseman
    // remains.
    EXPECT_EQ(display->Data(), nullptr);
    EXPECT_EQ(display->CardId(), "");
    // Refreshing without a model must simply return.
    display->RefreshUI();
    // The player was cleared above, so the fixture's pointer is renewed before the test ends.
    player = Player::Create("CardTester");
}

TEST_F(Cards, ACardNotOwnedShowsNoLevelNumber) {
    auto* display = Make<CardDisplay>("Card");
    auto* level = Make<engine::Text>("Level", display->GetObject());
    display->txtLevel = engine::Ref<engine::Text>(level);
    // Level 0 stands for a card not owned; its number is hidden, not shown as 0.
    display->Setup(*Slot("Troop.Cav.Horseman", 3, 0), Team::Player);
    display->RefreshUI();
    EXPECT_FALSE(level->GetObject()->ActiveSelf());
    display->SetLevel(3);
    display->RefreshUI();
    EXPECT_TRUE(level->GetObject()->ActiveSelf());
    EXPECT_EQ(level->GetText(), "3");
}

TEST_F(Cards, SettingTheTroopCountRewritesTheNumberAndOnlyAModelKeepsIt) {
    auto* display = Make<CardDisplay>("Card");
    auto* number = Make<TextUIText>("Number", display->GetObject());
    display->txtNumber = engine::Ref<TextUIText>(number);
    display->Setup(*Slot("Troop.Cav.Horseman", 3, 2), Team::Player);
    ASSERT_NE(display->Data(), nullptr);
    EXPECT_EQ(display->TroopCount(), 3);
    // One call writes both the model and the text; no refresh is needed in between.
    display->SetTroopCount(7);
    EXPECT_EQ(display->TroopCount(), 7);
    EXPECT_EQ(display->Data()->troopCount, 7);
    EXPECT_EQ(number->text(), "7");

    display->Setup(*Slot("Troop.Cav.Unknown", 3, 2), Team::Player);  // no model
    display->SetTroopCount(4);
    // The count is read from the model, so without one it stays 0, although the text has taken the
    // 4.
    EXPECT_EQ(display->TroopCount(), 0);
    EXPECT_EQ(number->text(), "4");
}

TEST_F(Cards, TheTrainingBadgeCountsTiersAndArrows) {
    struct Case {
        int level, tier, arrows;
    };
    // Four arrows fill a tier, and the next level opens a new one: 4 is tier 1 with 4 arrows, 5 is
    // tier 2 with 1. Level 0 has neither, and 17, past four full tiers, is tier 5 without arrows.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 1, 4}, {5, 2, 1}, {16, 4, 4}, {17, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TrainLevelDisplay::TierOf(c.level, 4), c.tier) << c.level;
        EXPECT_EQ(TrainLevelDisplay::ArrowsOf(c.level, 4), c.arrows) << c.level;
    }
    auto* badge = Make<TrainLevelDisplay>("Badge");
    // Four sockets, matching the four arrows a tier that the cases above pass in.
    for (int i = 0; i < 4; ++i)
        badge->sockets.emplace_back(Obj("Socket", badge->GetObject())->AddComponent<engine::Image>());
    badge->gem = engine::Ref<engine::Image>(Obj("Gem", badge->GetObject())->AddComponent<engine::Image>());
    // Level 6 is two past the first full tier of 4, so two of the four sockets light up.
    badge->SetLevel(6);
    int shown = 0;
    for (auto& s : badge->sockets) shown += s->GetObject()->ActiveSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(badge->gem->GetObject()->ActiveSelf());  // no gem drawn for that tier: hidden
}

TEST_F(Cards, SelectingANewCardTakesItOffTheNewList) {
    Own("Card.Pikeman", 1);
    GameUtils::FlagNewCard_Save({"Card.Pikeman", "Card.Bowman"});
    auto* display = Make<CardDisplay>("Card");
    auto* select = Obj("Select", display->GetObject());
    select->AddComponent<engine::Button>();
    display->btnSelect =
        engine::Ref<Qirv::Tutorial::TriggerButton>(select->AddComponent<Qirv::Tutorial::TriggerButton>());
    display->imgNew = engine::Ref<engine::Image>(Obj("New", display->GetObject())->AddComponent<engine::Image>());
    display->Setup("Card.Pikeman");
    Frames(1);
    // The button's object takes the card's id as its name, so it can be found by card.
    EXPECT_EQ(select->Name(), "Card.Pikeman");
    EXPECT_TRUE(display->imgNew->GetObject()->ActiveSelf());
    int selected = 0;
    // Counts a call only if it names this very display.
    display->OnSelected.Add([&](CardDisplay* c) { selected += c == display; });
    display->btnSelect->CheckClick();
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(display->imgNew->GetObject()->ActiveSelf());
    // Only the selected card leaves the saved list; the bowman, flagged in the same call, is still
    // new.
    EXPECT_FALSE(GameUtils::FlagNewCard_IsNew("Card.Pikeman"));
    EXPECT_TRUE(GameUtils::FlagNewCard_IsNew("Card.Bowman"));
}

TEST_F(Cards, TheBarReadsFromTheEdgeInwardAndSkipsEmptySlots) {
    ArmyData_Server army;
    army.Inf = Slot("Troop.Inf.Pikeman", 8);
    army.Skr = Slot("Troop.Skr.Bowman", 4);
    army.Cav = Slot("Troop.Cav.Horseman", 2);
    army.Gen = Slot("General.Inf.Caldor", 1);
    army.Adv = Slot("Advisor.None.Maelis", 1);

    CardBarDisplay* left = Bar(BattleSide::Left);
    left->LoadArmy(Team::Player, static_cast<const IArmyData*>(&army), nullptr);
    // The left bar's outer edge is its first child: advisor, general, then the troops, with the
    // infantry nearest the middle.
    EXPECT_EQ(Order(*left), (std::vector<std::string>{"Advisor.None.Maelis", "General.Inf.Caldor", "Troop.Cav.Horseman",
                                                      "Troop.Skr.Bowman", "Troop.Inf.Pikeman"}));
    auto troops = [](const CardBarDisplay& bar) {
        std::vector<std::string> ids;
        for (auto& c : bar.Cards()) ids.push_back(c->CharId());
        return ids;
    };
    // The troops alone, in the order cavalry, skirmishers, infantry. The right bar keeps this
    // order too, even though its children run the other way.
    const std::vector<std::string> kept{"Troop.Cav.Horseman", "Troop.Skr.Bowman", "Troop.Inf.Pikeman"};
    EXPECT_EQ(troops(*left), kept);

    // From the battle hand-over, on the right: a general of none and an
    // empty skirmisher slot bring no card.
    CardBarDisplay* right = Bar(BattleSide::Right);
    army.Skr = Slot("", 0);
    army.Gen = Slot("General.Inf.Caldor", 0);
    // Built from the army after both slots were changed, so it carries the empty skirmishers and
    // the general of none.
    ArmyData_Battle battle(army);
    right->LoadArmy(Team::Enemy, &battle, nullptr);
    Frames(1);
    // Mirrored: the infantry comes first and the advisor last, at the right edge. The two empty
    // slots leave no gap between the cards.
    EXPECT_EQ(Order(*right),
              (std::vector<std::string>{"Troop.Inf.Pikeman", "Troop.Cav.Horseman", "Advisor.None.Maelis"}));
    EXPECT_EQ(troops(*right), (std::vector<std::string>{"Troop.Cav.Horseman", "Troop.Inf.Pikeman"}));

    // The troops take the amount listener; heroes never do, so a general of
    // none stays off the bar, though a card with a listener would show him.
    int changed = 0;
    CardBattle::AmountChanged count = [&](CardBattle*, int, int) { ++changed; };
    right->LoadArmy(Team::Player, static_cast<const IArmyData*>(&army), count);
    // The bar was loaded once already; the frame lets the earlier cards leave the node before the
    // order is read.
    Frames(1);
    EXPECT_EQ(Order(*right),
              (std::vector<std::string>{"Troop.Inf.Pikeman", "Troop.Cav.Horseman", "Advisor.None.Maelis"}));
    // The first troop card is the cavalry. Its one change reaches the listener that was handed to
    // LoadArmy.
    right->Cards()[0]->OnPlusClick();
    EXPECT_EQ(changed, 1);
    // A slot with a count of 0 gets a card only when a listener comes with it, as the amount can
    // then still be raised; without one the result is null.
    EXPECT_NE(right->LoadCard(Team::Player, army.Gen.get(), _armyCard.Get(), count), nullptr);
    EXPECT_EQ(right->LoadCard(Team::Player, army.Gen.get(), _armyCard.Get(), nullptr), nullptr);
    right->LoadArmy(Team::Player, static_cast<const ArmyData_Battle*>(nullptr), nullptr);  // nothing happens
    // The null army did not clear the bar: cavalry and infantry are still there.
    EXPECT_EQ(right->Cards().size(), 2u);
}

TEST_F(Cards, ThePickerListsOwnedCardsOfTheSlotAndAnswersTheCardThenNull) {
    Make<PopupNode>("Popups");
    Own("Card.Horseman", 2);
    Own("Card.Knight", 1);
    // Owned but infantry, so it must not turn up in a list of cavalry.
    Own("Card.Pikeman", 3);
    Tmpl("components: {Toast: {}}\n", Qirv::Toast::Toast::kTemplate);  // the picker's "in use" note
    auto pickCard = PickableCard();
    PlainPicker();
    std::vector<std::string> answers;
    auto* picker = Popup_SelectCard_Conquer::ShowSelect(
        CharClass::Cav, CharType::Troop, [&](CardDisplay* card) { answers.push_back(card ? card->CardId() : "null"); });
    ASSERT_NE(picker, nullptr);
    // Set after the picker is made and before the first frame: the cards are made from these
    // templates in the frames that follow.
    picker->_cardTroopRef = picker->_cardHeroRef = pickCard;
    Frames(2);
    EXPECT_EQ(picker->AllCardIds()[2].size(), 2u);
    std::vector<std::string> listed;
    for (CardDisplay* c : picker->ListedCards()) listed.push_back(c->CardId());
    EXPECT_EQ(listed, (std::vector<std::string>{"Card.Knight", "Card.Horseman"}));  // the list's order

    CardDisplay* horseman = picker->ListedCards()[1];
    horseman->Data()->canSelect = false;  // a card its holder says is in use
    // A card in use can be clicked, but the click gives no answer and leaves the picker open, so
    // the same card can be clicked again below.
    horseman->btnSelect->CheckClick();
    EXPECT_TRUE(answers.empty());
    horseman->Data()->canSelect = true;
    horseman->btnSelect->CheckClick();
    // The card is answered first; the picker then closes and answers null, so a caller has to tell
    // the closing call from a choice.
    EXPECT_EQ(answers, (std::vector<std::string>{"Card.Horseman", "null"}));
    picker->Close();  // a second close answers nothing more
    EXPECT_EQ(answers.size(), 2u);
    Frames(1);
}

// A Persian reader meets the first card at the right end of the row, and
// the picker still lists its cards in reading order.
TEST_F(Cards, InPersianThePickersFirstCardStandsRightmost) {
    using Qirv::Localization::Translator;
    Make<PopupNode>("Popups");
    Own("Card.Horseman", 2);
    Own("Card.Knight", 1);
    auto pickCard = Tmpl("components: {CardDisplay: {}}\n", "Test/PickCard");
    PlainPicker();
    const BothLanguages languages;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        // Set before the picker is made, so that its row is laid out for this language.
        engine::Application::Preferences().SetString(Translator::kLanguageKey, language);
        ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
        auto* picker = Popup_SelectCard_Conquer::ShowSelect(CharClass::Cav, CharType::Troop, [](CardDisplay*) {});
        ASSERT_NE(picker, nullptr);
        picker->_cardTroopRef = picker->_cardHeroRef = pickCard;
        Frames(2);
        // The listed order is the same in both languages; what turns round is the cards' place
        // among the row's children, checked below.
        const auto listed = picker->ListedCards();
        ASSERT_EQ(listed.size(), 2u) << language;
        EXPECT_EQ(listed[0]->CardId(), "Card.Knight") << language;
        // The row lays its cards out from the left in the order they are held.
        const int first = listed[0]->GetTransform()->SiblingIndex();
        const int second = listed[1]->GetTransform()->SiblingIndex();
        // One side is made a std::string so that the text is compared and not the addresses of two
        // character arrays.
        if (language == std::string(Translator::kPersian))
            EXPECT_GT(first, second);
        else
            EXPECT_LT(first, second);
        // The old picker is closed and given a frame to go before the next language opens its own.
        picker->Close();
        Frames(1);
    }
    // The preference is not part of the fixture, so the default language is put back for what runs
    // next.
    engine::Application::Preferences().SetString(Translator::kLanguageKey, Translator::kDefaultLanguage);
}

// A short row is filled with outlines up to four places, after its cards in
// reading order (to their left in Persian); the outlines are no cards and
// take no taps, and a row with enough cards gets none.
TEST_F(Cards, AShortPickerRowIsFilledWithOutlinesAfterItsCards) {
    using Qirv::Localization::Translator;
    Make<PopupNode>("Popups");
    Own("Card.Horseman", 2);
    Own("Card.Knight", 1);
    auto pickCard = PickableCard();
    auto socket = Tmpl("children: {Outline: {}}\n", "Test/Socket");
    PlainPicker();
    const BothLanguages languages;
    struct Case {
        const char* language;
        int places;
        std::vector<bool> outlines;  // each child of the row, in child order
    };
    // Two cards are owned, so four places need 4 - 2 = 2 outlines and two places need none. In
    // Persian the row is turned round, which puts the outlines first among the children and the
    // cards last.
    const Case cases[] = {
        {Translator::kDefaultLanguage, 4, {false, false, true, true}},
        {Translator::kPersian, 4, {true, true, false, false}},
        {Translator::kDefaultLanguage, 2, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.places));
        engine::Application::Preferences().SetString(Translator::kLanguageKey, c.language);
        auto* picker = Popup_SelectCard_Conquer::ShowSelect(CharClass::Cav, CharType::Troop, [](CardDisplay*) {});
        ASSERT_NE(picker, nullptr);
        picker->_cardTroopRef = picker->_cardHeroRef = pickCard;
        picker->_socketRef = socket;
        // Like the templates, the number of places is set before the frames in which the row is
        // filled.
        picker->_socketCount = c.places;
        Frames(2);
        engine::Transform* row = picker->_content.Get();
        ASSERT_NE(row, nullptr);
        std::vector<bool> outlines;
        for (size_t i = 0; i < row->ChildCount(); ++i) {
            engine::Object* child = row->Child(i)->GetObject();
            // An outline is known by its object's name, taken from the socket template; the cards
            // come from a template with another name.
            const bool outline = child->Name() == "Socket";
            outlines.push_back(outline);
            if (outline) {
                // An outline with a card display could be taken for a card, and one with a button
                // would catch taps.
                EXPECT_EQ(child->GetComponentInChildren<CardDisplay>(true), nullptr);
                EXPECT_TRUE(child->GetComponentsInChildren<engine::Button>().empty());
            }
        }
        EXPECT_EQ(outlines, c.outlines);
        const auto listed = picker->ListedCards();
        // Outlines are not counted among the listed cards, whichever end of the row they stand at.
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(listed[0]->CardId(), "Card.Knight");
        picker->Close();
        Frames(1);
    }
    engine::Application::Preferences().SetString(Translator::kLanguageKey, Translator::kDefaultLanguage);
}
