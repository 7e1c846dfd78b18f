/*
 * Drives the deck manager and the card upgrade pop-up through small inline templates and checks
 * what they show, store and hand back. Owned cards and army records go into the player before Show
 * or ShowWithCardInfo is called, because slots, lists and buttons are filled from them at that
 * moment. The manager hands its army to Show's callback on Close, while the upgrade pop-up answers
 * its opener with a PopupResult passed as an int. Equipping takes time, so frames have to run
 * before its outcome can be read. The player and the profile are shared by the fixture and the
 * screens under test, so a change to gold or diamonds is seen by a pop-up that is already open.
 */
#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "data/army/ArmyData_Server.h"
#include "data/player/ProfileData.h"
#include "economy/deck/DeckTypes.h"
#include "economy/deck/Popup_ManageCard.h"
#include "economy/deck/Popup_UpgradeCard.h"
#include "engine/core/Log.h"
#include "foundation/ui/Toast.h"
#include "scenes/PopupNode.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/info/Popup_TypeInfo.h"

using cardtest::CardsTest;

namespace {

// The amount of 7 is a mark: a newly equipped card gets an amount of 1, so a 7 found later shows
// that the slot's entry was carried over and not rebuilt.
std::shared_ptr<CharData_Server> Entry(const std::string& charId, int level = 1) {
    auto e = std::make_shared<CharData_Server>();
    e->Id = charId;
    e->Lvl = level;
    e->Qty = 7;
    return e;
}

// A manager built from small templates: six slots, five groups, and a card
// pop-up with its result pop-up, as the shipped ones are wired.
class Deck : public CardsTest {
protected:
    // Rows are keyed by rarity and the level to be reached, so a rare card going from 1 to 2 uses
    // Card.Rare.2: 2 copies and 100 gold. There is no Card.Common.2 on purpose, for the card that
    // has no upgrade, and only the Bowman has attribute values.
    void SetUp() override {
        extraFiles = {
            {"CardUpgradeData_Container.yaml",
             "type: CardUpgradeData_Container\nData:\n"
             "  Card.Rare.2: {CardReq: 2, GoldCost: 100, ExpGain: 5}\n"
             "  Card.Common.13: {CardReq: 50, GoldCost: 900, ExpGain: 40}\n"
             "  Card.Rare.3: {CardReq: 4, GoldCost: 25000, ExpGain: 30}\n"},
            {"bundles/card/Attribute.Card.Bowman.yaml",
             "type: CardAtributeAsset\nattributes:\n  - {formatId: Health}\n  - {formatId: Percent}\n"},
        };
        CardsTest::SetUp();
        static bool registered = false;
        if (!registered) {
            RegisterDeckTypes();
            RegisterInfoTypes();
            registered = true;
        }
        // The fixture keeps the same profile object that the player holds, so a test can change
        // gold or diamonds between two clicks.
        profile = std::make_shared<ProfileData>();
        profile->gold = 1000;
        player->SetProfile(profile);
        Make<PopupNode>("Popups");
        // These two go under the names the classes themselves give, because they are opened by
        // that name and no reference is passed to them.
        Tmpl("components: {Toast: {}}\n", Qirv::Toast::Toast::kTemplate);
        Tmpl("components: {Popup_Confirm: {}}\n", Popup_Confirm::kTemplate);
        cardRef = Tmpl("components: {CardDisplay_Full: {}}\n", "Test/DeckCard");
        rowRef = Tmpl("components: {AttributesCompoment: {}}\n", "Test/Row");
        // Two rows match the Bowman's two attributes, so the result pop-up has a row for each
        // value and can hide one that does not grow.
        upgradingRef = Tmpl(R"(
components:
  Popup_UpgradingCard: {statsUpgrades: [Row0, Row1]}
children:
  Row0: {components: {StatsUpgrade: {}}}
  Row1: {components: {StatsUpgrade: {}}}
)",
                            "Test/Upgrading");
        upgradeRef = Tmpl(R"(
components:
  Popup_UpgradeCard:
    card: Card
    statGrid: Stats
    btnUpgrade: Upgrade
    btnUse: Use
    priceNode: Price
    txtUpgradePrice: Price/Value
children:
  Card: {components: {CardDisplay_Full: {}}}
  Stats: {}
  Upgrade: {components: {Button: {}}}
  Use: {components: {Button: {}}}
  Price:
    children:
      Value: {components: {Text: {}, TextRichText: {template: "{0}", texts: ["0"]}}}
)",
                          "Test/UpgradeCard");
    }

    /// The card pop-up as its template makes it, with its row and result templates.
    Popup_UpgradeCard* UpgradePopup() {
        auto* popup = engine::Instantiate(upgradeRef)->GetComponent<Popup_UpgradeCard>();
        Wire(popup);
        return popup;
    }
    // Values and experience use one row template, so statGrid's child count is simply the number
    // of rows of both kinds.
    void Wire(Popup_UpgradeCard* popup) {
        popup->statBarRef = popup->statBarExpRef = rowRef;
        popup->popUpgradingRef = upgradingRef;
    }

    // Slots and groups are added in index order, and the tests rely on it: 0 is infantry, 1
    // skirmishers and 2 cavalry in both lists. Show is left to the test, which has to write its
    // decks first.
    Popup_ManageCard* Manager() {
        auto* m = Make<Popup_ManageCard>("Manager");
        for (int i = 0; i < Popup_ManageCard::kSlots; ++i)
            m->_equipedCards.emplace_back(Make<CardDisplay_Full>(("Slot" + std::to_string(i)).c_str(), m->GetObject()));
        for (int g = 0; g < Popup_ManageCard::kGroups; ++g)
            m->_cardGroups.emplace_back(Obj(("Group" + std::to_string(g)).c_str(), m->GetObject())->GetTransform());
        m->cardFullTroopRef = m->cardFullHeroRef = cardRef;
        m->popupUpgradeRef = upgradeRef;
        return m;
    }
    static std::vector<std::string> Ids(const std::vector<CardDisplay*>& cards) {
        std::vector<std::string> out;
        for (auto* c : cards) out.push_back(c->CardId());
        return out;
    }
    // A null entry leaves that slot of the deck empty. The record is replaced as a whole, so
    // nothing from an earlier deck of the same id remains.
    void SetDeck(const std::string& id, std::shared_ptr<CharData_Server> inf, std::shared_ptr<CharData_Server> skr,
                 std::shared_ptr<CharData_Server> cav) {
        auto army = std::make_shared<ArmyData_Server>();
        army->Inf = std::move(inf);
        army->Skr = std::move(skr);
        army->Cav = std::move(cav);
        player->SetArmySetup(id, army);
    }

    std::shared_ptr<ProfileData> profile;
    engine::Ref<engine::Template> cardRef, upgradeRef, rowRef, upgradingRef;
};

}  // namespace

TEST_F(Deck, ADeckFillsItsSlotsAndListsTheRestOwnedFirst) {
    Own("Card.Pikeman", 1);
    Own("Card.Horseman", 3);
    SetDeck("Army.Attack.1", Entry("Troop.Inf.Pikeman"), nullptr, nullptr);
    auto* m = Manager();
    std::vector<std::pair<std::string, std::shared_ptr<ArmyData_Server>>> handed;
    m->Show(true, [&](const std::string& id, std::shared_ptr<ArmyData_Server> a) { handed.emplace_back(id, a); });
    EXPECT_EQ(m->CurrentDeckId(), "Army.Attack.1");
    EXPECT_EQ(m->Slot(0)->CardId(), "Card.Pikeman");
    EXPECT_EQ(m->Slot(1)->Data(), nullptr);  // an empty slot is hidden
    EXPECT_EQ(m->Slot(5)->Data(), nullptr);  // the sixth slot is always empty
    EXPECT_TRUE(m->GroupCards(0).empty());   // the equipped card is not listed again
    EXPECT_EQ(Ids(m->GroupCards(2)), (std::vector<std::string>{"Card.Horseman", "Card.Knight"}));  // owned first
    // An equipped card is found through its slot's display, so code that looks a card up by id
    // also reaches the cards that are missing from the groups.
    EXPECT_EQ(m->AllCards.at("Card.Pikeman").Get(), m->Slot(0));
    std::vector<std::string> lines;
    // Added only after Show, so the line logged by the first choice is not counted. The sink
    // writes to a local list and has to be removed before that list goes.
    int sink = engine::log::AddSink([&](engine::LogLevel, std::string_view, std::string_view text) {
        if (text.starts_with("Current Deck")) lines.emplace_back(text);
    });
    EXPECT_FALSE(m->SelectDeck("Army.Attack.1"));  // the deck shown changes nothing
    engine::log::RemoveSink(sink);
    EXPECT_EQ(Ids(m->GroupCards(2)).size(), 2u);
    EXPECT_EQ(lines, std::vector<std::string>{"Current Deck:Army.Attack.1"});  // a repeated choice is logged too
}

TEST_F(Deck, SwitchingDecksReplacesTheCardsAndForgetsTheOldSlots) {
    Own("Card.Pikeman", 1);
    Own("Card.Bowman", 1);
    // The two decks fill different slots, so anything carried over from the first would show in
    // the second.
    SetDeck("Army.Attack.1", Entry("Troop.Inf.Pikeman"), nullptr, nullptr);
    SetDeck("Army.Attack.2", nullptr, Entry("Troop.Skr.Bowman"), nullptr);
    auto* m = Manager();
    std::shared_ptr<ArmyData_Server> army;
    m->Show(true, [&](const std::string&, std::shared_ptr<ArmyData_Server> a) { army = a; });
    // The Pikeman leaves his slot and must return to his group, while the Bowman leaves his group
    // for slot 1.
    m->OnDeck2_Selected();
    Frames(1);
    EXPECT_EQ(Ids(m->GroupCards(0)), (std::vector<std::string>{"Card.Pikeman"}));  // once, not twice
    EXPECT_TRUE(m->GroupCards(1).empty());
    EXPECT_EQ(Ids(m->GroupCards(2)).size(), 2u);
    EXPECT_EQ(m->Slot(0)->Data(), nullptr);
    m->Close();
    ASSERT_TRUE(army);
    EXPECT_EQ(army->Inf, nullptr);  // deck 1's infantry stays out of deck 2
    ASSERT_TRUE(army->Skr);
    EXPECT_EQ(army->Skr->Id, "Troop.Skr.Bowman");
}

TEST_F(Deck, EachDeckTabShowsItsOwnArmy) {
    auto* m = Manager();
    m->Show(true, nullptr);
    struct Row {
        void (Popup_ManageCard::*tab)();
        const char* deckId;
    };
    // The first attack deck comes last because it is the one already shown: every press is then a
    // real change of deck.
    for (const Row& r : {Row{&Popup_ManageCard::OnDeck3_Selected, "Army.Attack.3"},
                         Row{&Popup_ManageCard::OnDeck2_Selected, "Army.Attack.2"},
                         Row{&Popup_ManageCard::OnDeck1_DefSelected, "Army.Defence"},
                         Row{&Popup_ManageCard::OnDeck1_Selected, "Army.Attack.1"}}) {
        (m->*r.tab)();
        Frames(1);
        EXPECT_EQ(m->CurrentDeckId(), r.deckId);
    }
}

TEST_F(Deck, TappingACardOffersWhatItsLevelAndSlotAllow) {
    struct Case {
        const char* card;
        int level;
        bool upgrade, use;
    } cases[] = {
        {"Card.Bowman", 11, false, true},    // rare at its top level
        {"Card.Horseman", 12, true, false},  // common below its top; equipped
        {"Card.Knight", 0, false, false},    // not owned: for looking only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Both cards get a plain record first, and the case's own record comes last so that it
        // replaces one of them. The Horseman is always in the deck, which is why he may be
        // upgraded but not used.
        Own("Card.Bowman", 1);
        Own("Card.Horseman", 1);
        Own(c.card, c.level, 1);
        SetDeck("Army.Attack.1", nullptr, nullptr, Entry("Troop.Cav.Horseman"));
        auto* m = Manager();
        m->Show(true, nullptr);
        CardDisplay* card = m->AllCards.at(c.card).Get();
        ASSERT_NE(card, nullptr);
        m->ShowUpgradePopup(card);
        Popup_UpgradeCard* popup = m->UpgradePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->btnUpgrade->GetObject()->ActiveSelf(), c.upgrade);
        EXPECT_EQ(popup->btnUse->GetObject()->ActiveSelf(), c.use);
        popup->Close();
        // Removes the manager before the next round, which makes its own from new records.
        engine::Object::Destroy(m->GetObject());
        Frames(1);
    }
}

TEST_F(Deck, TheUpgradeConfirmsToItsOpenerAndChangesNoRecord) {
    Own("Card.Bowman", 1, 2);  // copies exactly enough
    profile->gold = 100;       // gold exactly enough
    auto* popup = UpgradePopup();
    std::vector<int> answers;
    popup->ShowWithCardInfo("Card.Bowman", true, -1, false, [&](int r) { answers.push_back(r); });
    EXPECT_TRUE(popup->EnoughCard());
    EXPECT_TRUE(popup->EnoughGold());
    EXPECT_EQ(popup->statGrid->ChildCount(), 3u);  // two values and the experience
    // The click opens the result pop-up and answers nothing yet. The CONFIRM comes only when the
    // result is closed.
    popup->OnUpgradeClicked();
    Popup_UpgradingCard* result = popup->Upgrading();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(answers.empty());  // the card pop-up went without a CANCEL
    EXPECT_FALSE(result->statsUpgrades[0]->GetObject()->ActiveSelf() &&
                 result->statsUpgrades[1]->GetObject()->ActiveSelf());  // the unit-rate value does not grow
    result->Close();
    EXPECT_EQ(answers, (std::vector<int>{int(PopupResult::CONFIRM)}));
    // Gold, level and copies are all as before: the pop-up only reports the choice, and paying for
    // it is left to whoever opened it.
    EXPECT_EQ(profile->gold, 100);
    auto progress = player->GetData<CardProgressData>("Card.Bowman");
    EXPECT_EQ(progress->Lvl, 1);
    EXPECT_EQ(progress->Qty, 2);
}

// A dear upgrade reads with its thousands set apart, as the gold it is paid from does.
TEST_F(Deck, TheUpgradePriceIsGroupedInThrees) {
    // Level 2 leads to the row Card.Rare.3 and its 25000 gold. The player has only 1000, and the
    // price is shown in full all the same.
    Own("Card.Bowman", 2, 4);
    auto* popup = UpgradePopup();
    popup->ShowWithCardInfo("Card.Bowman", true, -1, false, nullptr);
    EXPECT_EQ(popup->txtUpgradePrice->RichText()->GetText(), "25 000");
}

TEST_F(Deck, ShortOfCopiesOrGoldTheUpgradeStopsOrAsksForDiamonds) {
    Own("Card.Bowman", 1, 1);
    profile->gold = 40;
    profile->diamond = 0;
    auto* popup = UpgradePopup();
    popup->ShowWithCardInfo("Card.Bowman", true, -1, false, nullptr);
    // The price is 100 and the player has 40, so 60 gold are missing.
    EXPECT_EQ(popup->QtyNeed(), 60);
    popup->OnUpgradeClicked();  // one copy short: a note only
    EXPECT_EQ(popup->Upgrading(), nullptr);
    // Gold is short too, yet no offer to pay with diamonds appears: copies are checked first, and
    // diamonds cannot make up for them.
    EXPECT_FALSE(Popup::HasTop<Popup_Confirm>());
    Frames(1);

    // Now the copies are enough and only the gold is short, which leads to the question about
    // diamonds.
    Own("Card.Bowman", 1, 2);
    auto* second = UpgradePopup();
    second->ShowWithCardInfo("Card.Bowman", true, -1, false, nullptr);
    second->OnUpgradeClicked();
    ASSERT_TRUE(Popup::HasTop<Popup_Confirm>());
    static_cast<Popup_Confirm*>(Popup::Top())->Confirm();  // paying diamonds the player lacks
    EXPECT_EQ(second->Upgrading(), nullptr);
    Frames(1);
    profile->diamond = 1000;
    // The same pop-up is used again, so a refused payment must leave it open and ready for another
    // try.
    second->OnUpgradeClicked();
    ASSERT_TRUE(Popup::HasTop<Popup_Confirm>());
    static_cast<Popup_Confirm*>(Popup::Top())->Confirm();
    EXPECT_NE(second->Upgrading(), nullptr);
    EXPECT_EQ(profile->diamond, 1000);  // the touch upgrade spends nothing
}

TEST_F(Deck, ACardWithoutAnUpgradeRowOrValuesIsOfferedNothing) {
    Own("Card.Pikeman", 1, 99);  // no row for a common card's level 2 here, and no values
    auto* popup = UpgradePopup();
    popup->ShowWithCardInfo("Card.Pikeman", true, -1, false, nullptr);
    EXPECT_FALSE(popup->btnUpgrade->GetObject()->ActiveSelf());
    EXPECT_EQ(popup->statGrid->ChildCount(), 0u);
    // Called directly, past the hidden button, to show that the click itself also stops when there
    // is no upgrade row.
    popup->OnUpgradeClicked();
    EXPECT_EQ(popup->Upgrading(), nullptr);
}

TEST_F(Deck, EquippingSwapsIntoAFilledSlotAndLeavesTheGroupForAnEmptyOne) {
    Own("Card.Horseman", 1);
    Own("Card.Knight", 2);
    Own("Card.Bowman", 1);
    Own("Card.Pikeman", 1);
    SetDeck("Army.Attack.1", Entry("Troop.Inf.Pikeman"), nullptr, Entry("Troop.Cav.Horseman"));
    auto* m = Manager();
    std::shared_ptr<ArmyData_Server> army;
    m->Show(true, [&](const std::string&, std::shared_ptr<ArmyData_Server> a) { army = a; });
    // The cavalry slot is taken, so the two cards change places: the Knight goes into the slot and
    // the Horseman into the group.
    m->EquipCard(m->AllCards.at("Card.Knight").Get());
    Frames(15);  // 0.1 s and 0.3 s
    EXPECT_EQ(m->Slot(2)->CardId(), "Card.Knight");
    EXPECT_EQ(Ids(m->GroupCards(2)), (std::vector<std::string>{"Card.Horseman"}));
    // The skirmisher slot is empty, so nothing comes back and the group is left without cards.
    m->EquipCard(m->AllCards.at("Card.Bowman").Get());
    Frames(15);
    EXPECT_EQ(m->Slot(1)->CardId(), "Card.Bowman");
    EXPECT_TRUE(m->GroupCards(1).empty());
    m->Close();
    ASSERT_TRUE(army && army->Cav && army->Skr);
    EXPECT_EQ(army->Cav->Id, "Troop.Cav.Knight");
    // The level comes from the player's record of the card, which is 2 for the Knight, and not
    // from the entry he replaced, which had 1.
    EXPECT_EQ(army->Cav->Lvl, 2);
    EXPECT_EQ(army->Cav->Qty, 1);
    auto stored = player->GetArmySetup("Army.Attack.1");
    ASSERT_TRUE(stored && stored->Cav && stored->Inf);
    EXPECT_EQ(stored->Cav->Id, "Troop.Cav.Knight");
    // The slot left alone keeps the amount it had, in the record and in the army handed back.
    EXPECT_EQ(stored->Inf->Qty, 7);
    ASSERT_TRUE(army->Inf);
    EXPECT_EQ(army->Inf->Qty, 7);
}

TEST_F(Deck, TheDefenceDeckIsHandedBackWithoutBeingStored) {
    Own("Card.Horseman", 1);
    Own("Card.Knight", 1);
    SetDeck("Army.Defence", nullptr, nullptr, Entry("Troop.Cav.Horseman"));
    auto* m = Manager();
    std::string handedId;
    m->Show(false, [&](const std::string& id, std::shared_ptr<ArmyData_Server>) { handedId = id; });
    m->EquipCard(m->AllCards.at("Card.Knight").Get());
    Frames(15);
    m->Close();
    EXPECT_EQ(handedId, "Army.Defence");
    // The record still names the Horseman although the Knight was equipped, so for the defence
    // deck the callback is the only way to learn of the change.
    EXPECT_EQ(player->GetArmySetup("Army.Defence")->Cav->Id, "Troop.Cav.Horseman");
}

TEST_F(Deck, ADeckWithoutARecordStartsFromTheFirstAttackDeck) {
    Own("Card.Pikeman", 1);
    SetDeck("Army.Attack.1", Entry("Troop.Inf.Pikeman"), nullptr, nullptr);
    auto* m = Manager();
    std::shared_ptr<ArmyData_Server> army;
    // The defence deck has no record, so its slots are filled from the first attack deck. That
    // copy is handed back on Close and is never written under the defence id.
    m->Show(false, [&](const std::string&, std::shared_ptr<ArmyData_Server> a) { army = a; });
    EXPECT_EQ(m->Slot(0)->CardId(), "Card.Pikeman");
    EXPECT_EQ(player->GetData<ArmyData_Server>("Army.Defence"), nullptr);  // looking stores nothing
    m->Close();
    ASSERT_TRUE(army && army->Inf);
    EXPECT_EQ(army->Inf->Id, "Troop.Inf.Pikeman");
    EXPECT_EQ(player->GetData<ArmyData_Server>("Army.Defence"), nullptr);
}

TEST_F(Deck, EachGroupsInformationButtonExplainsItsOwnKind) {
    auto* m = Manager();
    m->_typeInfoRef = Tmpl(R"(
components:
  Popup_TypeInfo: {_txtTitle: Title, _infTile: kind.inf, _skrTitle: kind.skr, _cavTitle: kind.cav, _genTitle: kind.gen, _advTitle: kind.adv}
children:
  Title: {components: {Text: {}, LocalText: {}}}
)",
                           "Test/TypeInfo");
    // Each button is paired with a title of its own, so two buttons wired to each other's kind
    // would be noticed.
    const std::pair<void (Popup_ManageCard::*)(), const char*> buttons[] = {
        {&Popup_ManageCard::ShowInfInfo, "kind.inf"},     {&Popup_ManageCard::ShowSkrInfo, "kind.skr"},
        {&Popup_ManageCard::ShowCavInfo, "kind.cav"},     {&Popup_ManageCard::ShowGeneralInfo, "kind.gen"},
        {&Popup_ManageCard::ShowAdvisorInfo, "kind.adv"},
    };
    for (const auto& [press, title] : buttons) {
        (m->*press)();
        auto* shown = dynamic_cast<Popup_TypeInfo*>(Popup::Top());
        ASSERT_NE(shown, nullptr) << title;
        EXPECT_EQ(shown->TitleKey(), title);
        // The pop-up has to be gone before the next press, because the check reads whichever
        // pop-up is on top.
        shown->Close();
        Frames(2);
    }
}

TEST_F(Deck, TheUseButtonAnswersEquipThenCancel) {
    Own("Card.Knight", 1);
    auto* popup = UpgradePopup();
    std::vector<int> answers;
    bool openAtCancel = false;
    // The callback looks at the top pop-up while the CANCEL is being delivered, since afterwards
    // it could no longer be told whether the pop-up was still open.
    popup->ShowWithCardInfo("Card.Knight", false, -1, true, [&](int r) {
        answers.push_back(r);
        if (r == int(PopupResult::CANCEL)) openAtCancel = Popup::Top() == popup;
    });
    popup->EquipCard();
    Frames(6);
    EXPECT_EQ(answers, (std::vector<int>{int(PopupResult::EQUIP), int(PopupResult::CANCEL)}));
    EXPECT_TRUE(openAtCancel);  // the answer comes before the pop-up goes
}

TEST_F(Deck, ADisplayLevelShowsTheCardAtThatLevel) {
    Own("Card.Bowman", 2);
    auto* popup = UpgradePopup();
    // A level of 5 overrides the player's own 2 for display. The other tests pass -1, which shows
    // the card at the level the player has.
    popup->ShowWithCardInfo("Card.Bowman", false, 5, false, nullptr);
    EXPECT_EQ(popup->card->Data()->level, 5);
    EXPECT_EQ(Popup_ManageCard::TopLevel(CardRarity::Legendary), 4);
    // The number 9 is cast straight to a rarity, and the answer is 13 and not a failure.
    EXPECT_EQ(Popup_ManageCard::TopLevel(CardRarity(9)), 13);
}
