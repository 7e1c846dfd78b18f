// The trainer's screen, its offer and its result, on small templates of
// the test's own and training records supplied in memory.

#include <cmath>

#include <gtest/gtest.h>

#include "../../scenes/ScreenBox.h"
#include "../cards/CardsFixture.h"
#include "data/player/ProfileData.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/training/Popup_TrainTroop.h"
#include "economy/training/Popup_UpgradeTrainer.h"
#include "economy/training/TrainingTypes.h"
#include "engine/content/Instantiate.h"
#include "foundation/ui/Toast.h"
#include "scenes/PopupNode.h"

namespace {

// Fixture built on the card tests' own: it swaps in small content files, a profile and a pop-up
// stack, and offers helpers that write training records and open screens straight from templates.
// What the tests later read goes through `player->Data()` or `PopupNode::Default()`.
class TrainingTest : public cardtest::CardsTest {
protected:
    // The file table is filled before the base SetUp runs, so that the cards and training steps
    // are in place when it does. The types, the Toast template and the pop-up node follow once the
    // base has made its world and player.
    void SetUp() override {
        // Only two training steps exist, which fixes what the tests can expect: Train.Skr.3 leads
        // a Skr troop from level 2 to 3, and Train.Gen.1 leads a general from 0 to 1. Each other
        // level has no next step. Ghost and Resource.Gold are here to be left out of the groups.
        extraFiles = {
            {"CardAsset/Card.Bowman.yaml", cardtest::Card("Bowman", "Troop.Skr.Bowman", "Rare")},
            {"CardAsset/Card.Caldor.yaml", cardtest::Card("Caldor", "General.Inf.Caldor", "Legendary")},
            {"CardAsset/Card.Pikeman.yaml", cardtest::Card("Pikeman", "Troop.Inf.Pikeman")},
            {"CardAsset/Card.Militia.yaml", cardtest::Card("Militia", "Troop.None.Militia")},
            {"CardAsset/Card.Ghost.yaml", cardtest::Card("Ghost", "Troop.Inf.Ghost") + "Hidden: true\n"},
            {"CardAsset/Resource.Gold.yaml", "type: CardAsset\nCardId: Resource.Gold\nCharId: Resource.Gold\n"},
            {"train/Train.Skr.3.yaml", "type: TroopTrainAsset\nExpGain: 15\nResReq: {Id: Resource.Silk, Qty: 90}\n"},
            {"train/Train.Gen.1.yaml", "type: TroopTrainAsset\nExpGain: 5\nResReq: {Id: Resource.Jade, Qty: 10}\n"},
            {"TroopTrain_Container.yaml",
             "type: TroopTrain_Container\ncardTrainAssets: [train/Train.Skr.3, train/Train.Gen.1]\n"},
            // Small screens of the test's own.
            {"t/Card.yaml",
             "components:\n  CardDisplay_Train: {btnSelect: Select, trainLevelDisplay: Train}\n"
             "children:\n  Select: {components: {Image: {}, Button: {}, TriggerButton: {}}}\n"
             "  Train: {components: {TrainLevelDisplay: {}}}\n"},
            {"t/Result.yaml",
             "components:\n  Popup_UpgradingTrainer: {_currentTrainLevel: Cur, _nxtTrainLevel: Nxt}\n"
             "children:\n  Cur: {components: {TrainLevelDisplay: {}}}\n  Nxt: {components: {TrainLevelDisplay: {}}}\n"},
            {"t/Offer.yaml",
             "components:\n  Popup_UpgradeTrainer:\n    _statGrid: Stats\n    _txtUpgradePrice: Price\n"
             "    _popUpgradingRef: t/Result\n    _cardCurrentLevel: Current\n    _cardNextLevel: Next\n"
             "    _btnUpgrade: Train\n    _imgNext: Arrow\n"
             "children:\n  Stats: {}\n  Price: {components: {Text: {}, TextRichText: {}}}\n"
             "  Current: {from: t/Card, pivot: left, size: [300, 428]}\n  Next: {from: t/Card, at: [400, 0]}\n"
             "  Train: {components: {Image: {}, Button: {}}}\n  Arrow: {at: [350, 0], size: [64, 56], components: "
             "{Image: {}}}\n"},
            {"t/Trainer.yaml",
             "components:\n  Popup_TrainTroop:\n    cardTrainTroopRef: t/Card\n    cardTrainHeroRef: t/Card\n"
             "    popupUpgradeRef: t/Offer\n    _cardGroups: [G0, G1, G2, G3, G4]\n"
             "children: {G0: {}, G1: {}, G2: {}, G3: {}, G4: {}}\n"},
        };
        CardsTest::SetUp();
        // SetUp runs for each test but type registration is global to the process, so the flag
        // lets it happen once.
        static bool registered = false;
        if (!registered) {
            RegisterTrainingTypes();
            engine::Register<Qirv::Toast::Toast>();
            registered = true;
        }
        // This template names the Toast component, so it comes after the registration above.
        Tmpl("components: {Toast: {}}\n", Qirv::Toast::Toast::kTemplate);
        player->SetProfile(std::make_shared<ProfileData>());
        Make<PopupNode>("Popups");
    }
    // Own writes the progress record (card, level, copies) and the training level is then set on
    // that record, so the order matters. Calling it again for the same card moves it to another
    // level, as the top-level case does.
    void Train(const std::string& cardId, int level, int trainLevel) {
        Own(cardId, level, 1);
        player->Data().Get<CardProgressData>(cardId)->TrainLvl = trainLevel;
    }
    // Balances are stored as decimal text, not as numbers, which is why the tests compare them
    // with strings such as "90".
    void Balance(const std::string& id, int qty) {
        player->Data().Set(id, std::make_shared<std::string>(std::to_string(qty)));
    }
    // Makes an object from the template and returns its T. The result is null when nothing was
    // made or when the object carries no T.
    template <class T>
    T* Open(const char* tmpl) {
        engine::Object* made = engine::Instantiate(engine::Resources::Load<engine::Template>(tmpl));
        return made ? made->GetComponent<T>() : nullptr;
    }
    // Opens the offer directly, without the trainer's screen behind it, and lets one frame pass
    // before the caller looks at it. The callback appends to `answers`, so the fixture has to
    // outlive the pop-up.
    Popup_UpgradeTrainer* Offer(const std::string& cardId) {
        auto* offer = Open<Popup_UpgradeTrainer>("t/Offer");
        offer->ShowwithCardID(cardId, [this](PopupResult r) { answers.push_back(r); });
        Frames(1);
        return offer;
    }
    // An unset group counts as having no children, so a missing transform and an empty one both
    // read as 0.
    static int Children(engine::Transform* t) { return t ? int(t->ChildCount()) : 0; }
    // Answers from the offers opened through Offer, in order of arrival. It stays empty while no
    // offer has answered.
    std::vector<PopupResult> answers;
};

// The class splits troops into the first three groups, and a troop of class None joins group 0. A
// general goes to 3 and an advisor to 4, whatever the troop groups say.
TEST_F(TrainingTest, CardsFallIntoFiveGroupsLeavingHiddenAndNonCardsOut) {
    struct Case {
        CharType type;
        CharClass cls;
        int group;
    } cases[] = {{CharType::Troop, CharClass::Inf, 0},   {CharType::Troop, CharClass::Skr, 1},
                 {CharType::Troop, CharClass::Cav, 2},   {CharType::Troop, CharClass::None, 0},
                 {CharType::General, CharClass::Inf, 3}, {CharType::Advisor, CharClass::None, 4}};
    for (const Case& c : cases) EXPECT_EQ(Popup_TrainTroop::GetGroupIndex(c.type, c.cls), c.group);

    auto* trainer = Open<Popup_TrainTroop>("t/Trainer");
    const auto& ids = trainer->AllCardIds();
    // Stops the test here if the list is shorter, since the checks below index up to 5.
    ASSERT_EQ(ids.size(), 6u);
    // Militia has no class and still lands beside the pikeman. Ghost would be here too by its id,
    // Troop.Inf.Ghost, were it not hidden.
    EXPECT_EQ(ids[0], (std::vector<std::string>{"Card.Pikeman", "Card.Militia"})) << "in asset order";
    EXPECT_EQ(ids[1], (std::vector<std::string>{"Card.Bowman"}));
    EXPECT_EQ(ids[3], (std::vector<std::string>{"Card.Caldor"}));
    EXPECT_TRUE(ids[2].empty());
    EXPECT_TRUE(ids[5].empty());
}

// Unlocked means a card level above 0. The pikeman has three copies at level 0, so it gets no
// display, while the bowman and the general each get one in their own group.
TEST_F(TrainingTest, TheScreenShowsOnlyUnlockedCardsEachGatedByItsId) {
    Train("Card.Bowman", 2, 0);
    Train("Card.Caldor", 1, 0);
    Own("Card.Pikeman", 0, 3);  // copies but not unlocked
    auto* trainer = Open<Popup_TrainTroop>("t/Trainer");
    trainer->Show();
    Frames(2);
    EXPECT_EQ(trainer->AllCards().size(), 2u);
    EXPECT_EQ(Children(trainer->_cardGroups[0].Get()), 0) << "the pikeman is locked";
    EXPECT_EQ(Children(trainer->_cardGroups[1].Get()), 1);
    EXPECT_EQ(Children(trainer->_cardGroups[3].Get()), 1);
    // `at` throws when the card has no display, so the lookup is itself a check. The card's id
    // must then reach its select button as the message, which ties the button to this one card.
    CardDisplay* bowman = trainer->AllCards().at("Card.Bowman").Get();
    ASSERT_TRUE(bowman);
    EXPECT_EQ(bowman->btnSelect->overrideMessage, "Card.Bowman");
}

TEST_F(TrainingTest, TheOfferLooksUpTheGroupsNextStep) {
    Train("Card.Bowman", 2, 2);
    Train("Card.Caldor", 1, 0);
    auto* bowman = Offer("Card.Bowman");
    ASSERT_TRUE(bowman->NextLevel());
    EXPECT_EQ(bowman->NextLevel()->ResReq.Qty, 90) << "Train.Skr.3";
    auto* caldor = Offer("Card.Caldor");
    ASSERT_TRUE(caldor->NextLevel());
    EXPECT_EQ(caldor->NextLevel()->ResReq.Id, "Resource.Jade") << "Train.Gen.1";

    // Beside its next level the card keeps its own end of the pair.
    auto centreX = [](engine::Component* c) { return scenetest::WorldCentreX(c->GetObject()); };
    // The current card has a left pivot and is 300 wide, so its centre lies 150 to the right of
    // its position, while the arrow is placed at 350. That leaves them well over 100 apart.
    EXPECT_GT(std::abs(centreX(bowman->_cardCurrentLevel.Get()) - centreX(bowman->_imgNext.Get())), 100);

    Train("Card.Bowman", 2, 3);  // no Train.Skr.4: the top level
    auto* top = Offer("Card.Bowman");
    // With no next step there is nothing to compare with or to buy, so the next card, the arrow
    // and the button are each switched off on their own object rather than left showing old
    // content.
    EXPECT_FALSE(top->CanUpgrade());
    EXPECT_FALSE(top->_cardNextLevel->GetObject()->ActiveSelf());
    EXPECT_FALSE(top->_imgNext->GetObject()->ActiveSelf());
    EXPECT_FALSE(top->_btnUpgrade->GetObject()->ActiveSelf());
    // Alone, it stands in the middle of the pair's place, where the arrow was.
    EXPECT_NEAR(centreX(top->_cardCurrentLevel.Get()), centreX(top->_imgNext.Get()), 1);
}

// The price is 90 and the balance 89, one short, so this pins the edge of the comparison.
TEST_F(TrainingTest, TooLittleOfTheResourceShowsThePriceInRedAndTrainsNothing) {
    Train("Card.Bowman", 2, 2);
    Balance("Resource.Silk", 89);
    auto* offer = Offer("Card.Bowman");
    EXPECT_FALSE(offer->EnoughRes());
    EXPECT_EQ(offer->_txtUpgradePrice->RichText()->GetColor(), (engine::Color{1, 0, 0, 1}));
    // Invoking the event runs the button's handlers without a pointer or a hit test. The click
    // must be refused by the offer itself: no result pop-up joins the stack.
    offer->_btnUpgrade->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(PopupNode::Default()->Count(), 1) << "only the offer";
    // A resource that no content describes still gives a price text, which is then the bare
    // number.
    EXPECT_EQ(Popup_UpgradeTrainer::PriceText("Resource.Unknown", 7), "7");
}

// Follows one step through the whole chain: selecting the card opens the offer, its button opens
// the result, and closing the result returns to the trainer with the card redrawn.
TEST_F(TrainingTest, ATrainingStepEndsInItsResultAndTheCardRedraws) {
    Train("Card.Bowman", 2, 2);
    // Exactly the price, so a balance equal to the cost has to count as enough.
    Balance("Resource.Silk", 90);
    auto* trainer = Open<Popup_TrainTroop>("t/Trainer");
    trainer->Show();
    Frames(2);
    // The trainer keeps its displays as plain CardDisplay, so the cast also proves that the card
    // template made the training kind.
    auto* card = dynamic_cast<CardDisplay_Train*>(trainer->AllCards().at("Card.Bowman").Get());
    ASSERT_TRUE(card);
    card->Select();
    Frames(1);
    auto* offer = dynamic_cast<Popup_UpgradeTrainer*>(PopupNode::Default()->Top());
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->EnoughRes());
    offer->_btnUpgrade->onClick.Invoke();
    Frames(1);
    auto* result = dynamic_cast<Popup_UpgradingTrainer*>(PopupNode::Default()->Top());
    ASSERT_TRUE(result);
    // The result shows 2 and 3 while the record still says 2, so the new level shown cannot have
    // been read from the record.
    EXPECT_EQ(result->_currentTrainLevel->Level(), 2);
    EXPECT_EQ(result->_nxtTrainLevel->Level(), 3);
    EXPECT_EQ(player->Data().Get<CardProgressData>("Card.Bowman")->TrainLvl, 2) << "nothing trained here";
    EXPECT_EQ(*player->Data().Get<std::string>("Resource.Silk"), "90") << "nothing spent";

    // The back end's new record arrives; closing the result redraws the card from it.
    player->Data().Get<CardProgressData>("Card.Bowman")->TrainLvl = 3;
    // Closing is what prompts the redraw: the record changed just before it, and both the card's
    // data and its level display must then say 3. A count of 1 also shows that the offer has left
    // the stack along with the result.
    result->Close();
    Frames(1);
    EXPECT_EQ(card->Data()->trainLevel, 3);
    EXPECT_EQ(card->trainLevelDisplay->Level(), 3);
    EXPECT_EQ(PopupNode::Default()->Count(), 1) << "the trainer stays open";
}

// Here the offer is opened with no trainer behind it, so the stack is empty after closing.
TEST_F(TrainingTest, ClosingTheOfferAnswersCancelAndChangesNothing) {
    Train("Card.Bowman", 2, 2);
    auto* offer = Offer("Card.Bowman");
    offer->Close();
    Frames(1);
    // Comparing the whole list checks the number of answers too: a second callback for the same
    // close would fail it.
    EXPECT_EQ(answers, (std::vector<PopupResult>{PopupResult::CANCEL}));
    EXPECT_EQ(PopupNode::Default()->Count(), 0);
}

}  // namespace
