// The chest screens: the contents panel and its pop-up's answers, the
// opening's reveal order and summary, the count-up bar's steps and the
// starter chest's one offer.
#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "data/master/Chests.h"
#include "data/records/RewardCacheData.h"
#include "economy/chests/Card_OpenChest.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestIds.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "economy/chests/ChestPress.h"
#include "economy/chests/ChestTypes.h"
#include "economy/chests/OpenChestProgressBar.h"
#include "economy/chests/OpenStarterChestAction.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/localization/LocalText.h"
#include "foundation/notification/NcHandler.h"
#include "foundation/notification/NcReceiver.h"
#include "scenes/PopupNode.h"

namespace {

// Gives one level's asset as text with one key on each line: Level("Chest.Fire.1", 60, 25) ends
// with "Gold: 60" and "CardCount: 25". SetUp stores each text under a path that ends in the same
// id, because the tests look levels up by that id.
std::string Level(const std::string& id, int gold, int cards) {
    return "type: ChestInfoAsset\nChestId: " + id + "\nGold: " + std::to_string(gold) +
           "\nCardCount: " + std::to_string(cards) + "\n";
}

// Paths count from the template's root, so a row's number is written Rare/N and not N. The order
// of cardInfos is the one the tests index by, 0 for Rare to 2 for Legend. Damage starts inactive,
// so finding it active proves that the display turned it on. Title and Price carry LocalText
// beside Text because their phrase is checked and not their wording.
const char* kPanel = R"(
components:
  ChestInfoDisplay: {txtGold: Gold, txtCardTotal: Cards, txtTitle: Title, txtPrice: Price, txtContaintTitled: Caption, cardInfos: [Rare, Epic, Legend], damageInfoDisplay: Damage, txtDamageInfo: Damage/Text}
children:
  Gold: {components: {Text: {}}}
  Cards: {components: {Text: {}}}
  Title: {components: {Text: {}, LocalText: {}}}
  Price: {components: {Text: {}, LocalText: {}}}
  Caption: {}
  Rare: {components: {ChestInfo_CardInfo: {txtCardNumber: Rare/N}}, children: {N: {components: {Text: {}}}}}
  Epic: {components: {ChestInfo_CardInfo: {txtCardNumber: Epic/N}}, children: {N: {components: {Text: {}}}}}
  Legend: {components: {ChestInfo_CardInfo: {txtCardNumber: Legend/N}}, children: {N: {components: {Text: {}}}}}
  Damage: {active: false, children: {Text: {components: {Text: {}, LocalTextRichUI: {}}}}}
)";

// The count-up test relies on cardMode being true here: with 30 left it expects the card step of
// 4. The card template below uses this one bar for both its card and its resource reference.
const char* kBar = R"(
components:
  OpenChestProgressBar: {cardMode: true, txtProgress: P}
children:
  P: {components: {Text: {}}}
)";

// A dot names the root itself, which holds the director and the chest info. The entry clip lasts
// two seconds and holds its end, so a test can set the time to 0.9 by hand and still have some of
// the entry left to skip.
const char* kCard = R"(
components:
  Card_OpenChest: {txtName: Name, txtCount: Count, txtLevel: Level, txtRarity: Rarity, progressNode: Progress, progressBarCardRef: test/Bar, progressBarResourceRef: test/Bar, director: ., chestInfo: .}
  OpenChestInfo: {}
  PlayableDirector: {clip: test/Enter, wrapMode: Hold}
children:
  Name: {components: {Text: {}, LocalText: {}}}
  Count: {components: {Text: {}}}
  Level: {components: {Text: {}, LocalText: {}}}
  Rarity: {components: {Text: {}, LocalText: {}}}
  Progress: {}
)";

const char* kSummary = R"(
components:
  Card_Summary: {txtNumber: N}
children:
  N: {components: {Text: {}}}
)";

// No chest animation is wired, so this pop-up has to work without one. The panel starts off
// centre, at the right with a shift of -20, which lets the unknown-chest check see it move to the
// middle.
const char* kInfo = R"(
components:
  Popup_ChestInfo: {chestInfoDisplay: Panel, _btnOpen: Open, showChestDelayTime: 0.1}
children:
  Open: {components: {Image: {}, Button: {}}}
  Panel: {from: test/Panel, anchor: right, pivot: right, at: [-20, 0]}
)";

// Has a ChestAnimation with no graphic set, and the 0.1 s delay during which one test destroys the
// panel.
const char* kInfoAnimated = R"(
components:
  Popup_ChestInfo: {chestInfoDisplay: Panel, _btnOpen: Open, _chestAnimation: Anim, showChestDelayTime: 0.1}
children:
  Open: {components: {Image: {}, Button: {}}}
  Anim: {components: {ChestAnimation: {}}}
  Panel: {from: test/Panel}
)";

// A pop-up shaped like the shipped one: a body with the chest graphic on
// its left and the contents on its right.
const char* kInfoPictured = R"(
components:
  Popup_ChestInfo: {chestInfoDisplay: Body/Panel, _btnOpen: Body/Open, _chestAnimation: Body/Chest, showChestDelayTime: 0.1}
children:
  Body:
    size: [1120, 580]
    children:
      Open: {components: {Image: {}, Button: {}}}
      Chest:
        anchor: left
        pivot: left
        at: [10, 60]
        size: [360, 320]
        components:
          ChestAnimation: {_chestGraphic: Body/Chest/Rig, skins: [{name: fire, parts: []}, {name: unknown, parts: []}]}
        children:
          Rig: {components: {SkeletonAnimation: {}}}
      Panel: {from: test/Panel, anchor: right, pivot: right}
)";

// Sets up a small world with one chest family of three levels, then offers helpers that build a
// panel, an offer or an opening and read back what is shown. The helpers return raw pointers to
// objects living in the test's world, so a pointer is no longer good once its object has been
// destroyed and a frame has passed.
class Chests : public cardtest::CardsTest {
protected:
    void SetUp() override {
        // The levels differ so that each serves its own case: 25 cards for a filled row, 5 for no
        // rows at all, and 100 gold with 12 cards for damage sums that are easy to follow. The map
        // is filled before the base set-up runs, and the templates named in it are loaded only
        // after that.
        extraFiles = {
            {"ChestInfo_Container.yaml", "type: ChestInfo_Container\nChestGroups: {Chest.Fire: chests/Chest.Fire}\n"},
            {"chests/Chest.Fire.yaml",
             "type: ChestInfoGroupAsset\nChestGroupId: Chest.Fire\nDisplayName: chest.fire.name\n"
             "DisplayDamagedName: chest.fire.damaged\nSkinName: fire\nSkinDamagedName: fire_damaged\n"
             "Data: [chests/Chest.Fire.1, chests/Chest.Fire.2, chests/Chest.Fire.3]\n"},
            {"chests/Chest.Fire.1.yaml", Level("Chest.Fire.1", 60, 25)},
            {"chests/Chest.Fire.2.yaml", Level("Chest.Fire.2", 100, 12)},
            {"chests/Chest.Fire.3.yaml", Level("Chest.Fire.3", 10, 5)},
            {"test/Enter.yaml", "type: AnimationClip\nlength: 2\ncurves: []\n"},
            {"test/Panel.yaml", kPanel},
            {"test/Bar.yaml", kBar},
            {"test/Card.yaml", kCard},
            {"test/Summary.yaml", kSummary},
            {"test/Info.yaml", kInfo},
            {"test/InfoAnimated.yaml", kInfoAnimated},
            {"test/InfoPictured.yaml", kInfoPictured},
        };
        CardsTest::SetUp();
        // The fixture is made anew for each test, but a function's static lives as long as the
        // process, so the types are registered once however many tests run.
        static bool registered = false;
        if (!registered) {
            RegisterChestTypes();
            registered = true;
        }
        panelRef = engine::Resources::Load<engine::Template>("test/Panel");
        cardRef = engine::Resources::Load<engine::Template>("test/Card");
        summaryRef = engine::Resources::Load<engine::Template>("test/Summary");
        popupNode = Make<PopupNode>("Popups");
        // Gives every test a fresh profile, so gold set by one test does not reach the next.
        player->SetProfile(std::make_shared<ProfileData>());
    }

    // Fills the panel directly, without waiting for a frame, so texts can be checked at once. What
    // depends on the panel having started, such as its becoming the default one, still needs a
    // frame afterwards.
    ChestInfoDisplay* Panel(const ShopItemModel& model) {
        auto* panel = engine::Instantiate(panelRef)->GetComponent<ChestInfoDisplay>();
        panel->UpdateDisplay(model);
        return panel;
    }
    // The damage is a fraction, 0.35 for 35 percent. Left at their defaults, the arguments
    // describe an undamaged chest with no price, which the panel shows as free.
    static ShopItemModel Offer(std::string id, double damaged = 0, float price = 0, std::string type = "") {
        ShopItemModel m;
        m._itemId = std::move(id);
        m._damaged = damaged;
        m._price = price;
        m._priceType = std::move(type);
        return m;
    }
    // Goes through the component's object, so any component beside the Text will do as the
    // argument. The object must have a Text, since the result is used without a check.
    static std::string TextOf(engine::Component* c) { return c->GetObject()->GetComponent<engine::Text>()->GetText(); }
    // Reads the phrase's key and not the translated text, so the checks hold whatever the language
    // or wording.
    static std::string PhraseOf(engine::Component* c) {
        return c->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>()->PhraseName();
    }
    // Looks at the object's own flag only: a shown child under a hidden parent still counts as
    // shown.
    static bool Shown(engine::Component* c) { return c->GetObject()->ActiveSelf(); }

    /// A chest opening made in code, with the test's card and summary templates.
    Popup_OpenChest* Opening() {
        // Only the parts named here are wired. The templates for the card and the summary have to
        // be set before Show and OpenChest, because the reveal makes its cards from them.
        engine::Object* root = Obj("Opening");
        auto* p = root->AddComponent<Popup_OpenChest>();
        p->btnOpen = engine::Ref<engine::Button>(Obj("Open", root)->AddComponent<engine::Button>());
        p->txtCardIndicator = engine::Ref<engine::Text>(Obj("Count", root)->AddComponent<engine::Text>());
        p->upperNode = engine::Ref<engine::Transform>(Obj("Upper", root)->GetTransform());
        p->lowerNode = engine::Ref<engine::Transform>(Obj("Lower", root)->GetTransform());
        p->cardRef = cardRef;
        p->cardSummaryRef = summaryRef;
        return p;
    }

    engine::Ref<engine::Template> panelRef, cardRef, summaryRef;
    PopupNode* popupNode = nullptr;
};

TEST_F(Chests, OutsideIdsAreSubstitutedLiterallyAndOnlyPlainOnesFindContent) {
    // The league number takes the place of {0}, and an id without the placeholder comes back
    // unchanged even though a league is given.
    EXPECT_EQ(ChestIds::WithLeague("Chest.Fire.{0}", 1), "Chest.Fire.1");
    EXPECT_EQ(ChestIds::WithLeague("Chest.Fire.2", 1), "Chest.Fire.2");
    // Only the exact three characters {0} are replaced. {1}, {} and the unclosed {0 at the end
    // stay as they are, so an id from outside cannot upset a formatter.
    EXPECT_EQ(ChestIds::WithLeague("{1}{0}{}{0", 3), "{1}3{}{0") << "other braces are no format";
    // An id is refused when it is empty, holds a slash or a brace, or has two dots in a row. The
    // placeholder form is refused too, so the league has to be put in before this check.
    for (const char* bad : {"", "../Chest.Fire.1", "Chest/Fire.1", "Chest.Fire.{0}", "Chest..Fire"})
        EXPECT_FALSE(ChestIds::IsPlainId(bad)) << bad;
    EXPECT_NE(ChestIds::FindLevel("Chest.Fire.1"), nullptr);
    // A well-formed id with no level behind it gives null, so callers have to handle null even
    // after the id has passed the plain check.
    EXPECT_EQ(ChestIds::FindLevel("Chest.Fire.9"), nullptr);
    EXPECT_EQ(ChestIds::FindCard("../Card.Swordsman"), nullptr);
}

TEST_F(Chests, ThePanelShowsTheLevelItsRowsAndWhatADamagedChestLost) {
    // The offer carries the placeholder while the panel reports the finished id: league 1 turns
    // Chest.Fire.{0} into Chest.Fire.1, whose 60 gold and 25 cards are checked next.
    ChestInfoDisplay* p = Panel(Offer("Chest.Fire.{0}"));
    EXPECT_EQ(p->ChestId(), "Chest.Fire.1");
    EXPECT_EQ(TextOf(p->txtGold.Get()), "60 ") << "no gold-chest technology: one blank";
    EXPECT_EQ(TextOf(p->txtCardTotal.Get()), "x25");
    // For this level the first row shows two cards. The other rows are hidden instead of reading
    // x0, and one visible row is enough to keep the caption.
    EXPECT_TRUE(Shown(p->cardInfos[0].Get()));
    EXPECT_EQ(TextOf(p->cardInfos[0]->txtCardNumber.Get()), "x2");
    EXPECT_FALSE(Shown(p->cardInfos[1].Get()));
    EXPECT_FALSE(Shown(p->cardInfos[2].Get()));
    EXPECT_TRUE(p->txtContaintTitled->ActiveSelf());
    EXPECT_EQ(PhraseOf(p->txtTitle.Get()), "chest.fire.name");
    EXPECT_EQ(PhraseOf(p->txtPrice.Get()), "common.free");
    EXPECT_FALSE(p->damageInfoDisplay->ActiveSelf());

    ChestInfoDisplay* few = Panel(Offer("Chest.Fire.3"));
    for (auto& row : few->cardInfos) EXPECT_FALSE(Shown(row.Get()));
    EXPECT_FALSE(few->txtContaintTitled->ActiveSelf()) << "no guaranteed card: the caption goes";

    // A damage of 0.35 leaves 65 of the 100 gold. Of the 12 cards 7.8 would be left, shown as 8,
    // and the damage line counts the loss from that rounded figure: 12 - 8 = 4. Its parameters are
    // the percentage and then the lost cards.
    ChestInfoDisplay* hurt = Panel(Offer("Chest.Fire.2", 0.35));
    EXPECT_EQ(TextOf(hurt->txtGold.Get()), "65 ");
    EXPECT_EQ(TextOf(hurt->txtCardTotal.Get()), "x8");
    EXPECT_TRUE(hurt->damageInfoDisplay->ActiveSelf());
    EXPECT_EQ(hurt->txtDamageInfo->GetParams(), (std::vector<std::string>{"35", "4"}));
    EXPECT_EQ(PhraseOf(hurt->txtTitle.Get()), "chest.fire.damaged");
}

TEST_F(Chests, ThePriceReadsFreeVideoOrRedWhenShort) {
    // The player's amount is stored as a string, so the panel has to turn "20" into a number
    // before comparing it with the price.
    player->Data().Set<std::string>("EventResource.Fame", std::make_shared<std::string>("20"));
    struct Case {
        float price;
        const char* type;
        const char* phrase;
        bool red;
    };
    // A price of 0 reads as free whatever its type. With 20 held, a price of 30 is short and turns
    // red, while exactly 20 is enough and does not. Ads reads as video and not as an amount.
    const Case cases[] = {
        {0, "Resource.Diamond", "common.free", false},
        {30, "EventResource.Fame", "common.param_for_pricetype", true},
        {20, "EventResource.Fame", "common.param_for_pricetype", false},
        {1, "Ads", "common.video", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ChestInfoDisplay* p = Panel(Offer("Chest.Fire.1", 0, c.price, c.type));
        EXPECT_EQ(PhraseOf(p->txtPrice.Get()), c.phrase);
        // Compares two truth values, so a price that turns red without being short fails as well.
        EXPECT_EQ(p->txtPrice->GetColor() == (engine::Color{1, 0, 0, 1}), c.red);
    }
}

TEST_F(Chests, AnUnknownChestShowsAnEmptyPanel) {
    // The league is put in, but no level has that id. The panel must then clear its gold text and
    // hide its rows, so that nothing from the template or an earlier chest is left showing.
    ChestInfoDisplay* p = Panel(Offer("Chest.Nowhere.{0}"));
    EXPECT_FALSE(p->Known());
    EXPECT_EQ(TextOf(p->txtGold.Get()), "");
    EXPECT_EQ(PhraseOf(p->txtTitle.Get()), "chest.unknown");
    for (auto& row : p->cardInfos) EXPECT_FALSE(Shown(row.Get()));
}

TEST_F(Chests, TheDefaultPanelIsTheLastStartedAndHidingItIsSafeWithout) {
    // Clears whatever panel might be the default, so that the second call really runs with none.
    ChestInfoDisplay::HideDefault();
    Frames(1);
    ChestInfoDisplay::HideDefault();  // none: nothing happens
    ChestInfoDisplay* p = Panel(Offer("Chest.Fire.1"));
    // A panel takes the default's place when it starts, so a frame has to pass before Default can
    // return it.
    Frames(1);
    EXPECT_EQ(ChestInfoDisplay::Default(), p);
    ChestInfoDisplay::HideDefault();
    Frames(1);
    EXPECT_EQ(ChestInfoDisplay::Default(), nullptr);
}

// Checks the step function by itself first, then a bar that uses it. Each step is worked out from
// the distance still left, so the count slows down as it nears its target.
TEST_F(Chests, TheCountUpStepsByWhatIsLeft) {
    struct Case {
        bool card;
        int diff, step;
        float wait;
    };
    // In card mode the change comes between 4 and 5 left: 4 moves by 1 with the long wait of 0.12
    // s, 5 moves by 2 with 0.06 s. Without card mode there is no wait: 7 is taken in one step, and
    // 500 moves by 62, an eighth rounded down.
    const Case cases[] = {
        {true, 4, 1, 0.12f},    {true, 5, 2, 0.06f},    {true, 19, 2, 0.06f}, {true, 30, 4, 0.06f},
        {true, 150, 10, 0.06f}, {true, 400, 50, 0.06f}, {false, 7, 7, 0},     {false, 500, 62, 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that fails to write the wait is noticed.
        float wait = -1;
        EXPECT_EQ(OpenChestProgressBar::StepFor(c.card, c.diff, wait), c.step) << c.diff;
        EXPECT_FLOAT_EQ(wait, c.wait);
    }

    auto* bar = engine::Instantiate(engine::Resources::Load<engine::Template>("test/Bar"))
                    ->GetComponent<OpenChestProgressBar>();
    // The target and the required value differ on purpose: the count has to stop at 30, and 40
    // appears only as the second number of the text.
    bar->currentValue = 0;
    bar->targetValue = 30;
    bar->requiredValue = 40;
    Frames(10);
    EXPECT_EQ(bar->ValueCount(), 0) << "nothing counts before the bar is started";
    bar->StartAnimation();
    // Stops at the first change, so the value seen is exactly one step whichever frame it falls
    // on. The limit of ten frames turns a bar that never moves into a failed check and not an
    // endless loop.
    for (int i = 0; i < 10 && bar->ValueCount() == 0; ++i) Frames(1);
    EXPECT_EQ(bar->ValueCount(), 4) << "30 left: +4";
    // A tick of 0.2 s is longer than either card wait, so no tick is too short for a step. The
    // count of 100 is only a limit for a bar that gets stuck.
    for (int i = 0; i < 100 && bar->ValueCount() < 30; ++i) bar->Tick(0.2f);
    // One tick more once the target is reached, to show that the count does not run past it.
    bar->Tick(0.2f);
    EXPECT_EQ(bar->ValueCount(), 30) << "it stops at the target";
    EXPECT_EQ(TextOf(bar->txtProgress.Get()), "30/40");
}

TEST_F(Chests, ThePopUpAnswersOnceConfirmFromOpenAndCancelFromClose) {
    auto popupRef = engine::Resources::Load<engine::Template>("test/Info");
    // Collects every answer, so a second one is caught and not merely overwritten.
    std::vector<PopupResult> answers;
    auto* opened = Popup_ChestInfo::Create(
        Offer("Chest.Fire.{0}"), [&](PopupResult r) { answers.push_back(r); }, popupRef.Get());
    ASSERT_NE(opened, nullptr);
    // The pop-up keeps the id as offered, placeholder included. Only the panel inside it works out
    // the league's id.
    EXPECT_EQ(opened->ChestId(), "Chest.Fire.{0}");
    Frames(2);
    // Close alone would answer CANCEL. Coming after OpenChest it must stay silent, because the
    // answer has already been given.
    opened->OpenChest();
    opened->Close();
    Frames(2);
    EXPECT_EQ(answers, (std::vector<PopupResult>{PopupResult::CONFIRM}));

    answers.clear();
    auto* closed = Popup_ChestInfo::Create(
        Offer("Chest.Nowhere.1"), [&](PopupResult r) { answers.push_back(r); }, popupRef.Get());
    Frames(2);
    EXPECT_FALSE(closed->_btnOpen->GetObject()->ActiveSelf()) << "an unknown chest only closes";
    // Both anchors and the position are checked, since the template put the panel at the right
    // with a shift of -20. Had only one anchor moved, the panel would stretch between the two.
    const engine::Transform* column = closed->Display()->GetObject()->GetTransform();
    EXPECT_EQ(column->AnchorMin(), glm::vec2(0.5f, 0.5f)) << "its name stands in the middle";
    EXPECT_EQ(column->AnchorMax(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(column->AnchoredPosition(), glm::vec2(0, 0));
    // The back key takes the same way out as closing, so it answers CANCEL once.
    closed->BackPressed();
    Frames(2);
    EXPECT_EQ(answers, (std::vector<PopupResult>{PopupResult::CANCEL}));
}

TEST_F(Chests, AnUnknownChestShowsItsSealedCrateAboveItsNameAndAKnownOneItsFamily) {
    auto popupRef = engine::Resources::Load<engine::Template>("test/InfoPictured");
    struct Case {
        const char* id;
        const char* skin;
        bool centred;
    };
    for (const Case& c :
         {Case{"Chest.Nowhere.1", ChestAnimation::kUnknownSkin, true}, Case{"Chest.Fire.1", "fire", false}}) {
        SCOPED_TRACE(c.id);
        auto* popup = Popup_ChestInfo::Create(
            Offer(c.id), [](PopupResult) {}, popupRef.Get());
        ASSERT_NE(popup, nullptr);
        // Fifteen frames outlast the template's delay of 0.1 s, after which the chest must be
        // drawn.
        Frames(15);
        ChestAnimation* chest = popup->_chestAnimation.Get();
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->Active()->GetObject()->ActiveSelf()) << "the chest is drawn once the wait is over";
        EXPECT_EQ(chest->CurrentSkin(), c.skin);
        const engine::Transform* at = chest->GetObject()->GetTransform();
        const engine::Transform* column = popup->Display()->GetObject()->GetTransform();
        // The unknown chest and its name share the middle, one raised and the other lowered by the
        // pop-up's constants. Whoever changes a constant or the crate's size must keep the two
        // from overlapping, which the last check here measures.
        if (c.centred) {
            EXPECT_EQ(at->AnchorMin(), glm::vec2(0.5f, 0.5f));
            EXPECT_EQ(at->AnchoredPosition(), glm::vec2(0, Popup_ChestInfo::kUnknownChestRise));
            EXPECT_EQ(column->AnchoredPosition(), glm::vec2(0, Popup_ChestInfo::kUnknownNameDrop));
            // The crate's lower edge stays above the name's upper edge.
            EXPECT_GT(at->AnchoredPosition().y - at->Size().y / 2, column->AnchoredPosition().y + column->Size().y / 2);
        } else {
            EXPECT_EQ(at->AnchorMin(), glm::vec2(0, 0.5f)) << "a known chest keeps its place beside Open";
        }
        // Puts this pop-up away completely before the next case opens its own.
        popup->Close();
        Frames(2);
    }
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Chests, ThePopUpOutlivesItsPanelDuringTheOpeningWait) {
    // Another chest's mini panel can take the default panel's place while
    // the pop-up's opening wait runs; the wait must not read the gone panel.
    auto popupRef = engine::Resources::Load<engine::Template>("test/InfoAnimated");
    auto* popup = Popup_ChestInfo::Create(
        Offer("Chest.Fire.{0}"), [](PopupResult) {}, popupRef.Get());
    ASSERT_NE(popup, nullptr);
    // Makes sure there was a panel to begin with, so that the null found later comes from
    // destroying it.
    ASSERT_NE(popup->Display(), nullptr);
    engine::Object::Destroy(popup->Display()->GetObject());
    // Runs past the 0.1 s wait, so the code that follows the wait is reached with its panel
    // already gone.
    Frames(6);
    EXPECT_EQ(popup->Display(), nullptr);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Chests, WithoutRewardsTheOpeningWaitsAndTheTapStaysAsleep) {
    Popup_OpenChest* p = Opening();
    p->Show("Chest.Fire.1", true);
    // Six hundred frames pass, to show that no timer opens the chest by itself: only the arrival
    // of rewards does, and until then the button takes no taps.
    Frames(30 * 20);
    EXPECT_FALSE(p->Opened());
    EXPECT_FALSE(p->btnOpen->Interactable());
    bool closed = false;
    // An empty list of rewards is accepted, and closing still calls the callback, so whoever waits
    // for the end of the opening is not left hanging.
    p->OpenChest({}, [&] { closed = true; });
    p->Close();
    EXPECT_TRUE(closed);
}

TEST_F(Chests, EachTapRevealsTheNextRewardThenTheSummaryThenCloses) {
    Own("Card.Bowman", 2, 12);
    Popup_OpenChest* p = Opening();
    p->Show("Chest.Fire.1", true);
    // All five rewards are the same card with different counts, so the count alone tells which
    // reward is shown: the summary's first entry must read x3.
    std::vector<RewardItemData> rewards = {
        {"Card.Bowman", 3}, {"Card.Bowman", 2}, {"Card.Bowman", 1}, {"Card.Bowman", 4}, {"Card.Bowman", 5}};
    bool closed = false;
    p->OpenChest(rewards, [&] { closed = true; });
    Frames(45);  // the fall and the first reveal
    ASSERT_TRUE(p->Opened());
    ASSERT_NE(p->CurrentCard(), nullptr);
    // The indicator counts the rewards still to come and not the one on show, so the first of five
    // leaves 4.
    std::vector<std::string> counts{p->txtCardIndicator->GetText()};

    // A tap early in a card's entry only hurries it to its settle point.
    Card_OpenChest* first = p->CurrentCard();
    // Places the entry before its settle point, where a tap skips forward and does not go on to
    // the next reward.
    first->director->SetTime(0.9);
    p->Open();
    EXPECT_EQ(p->CurrentCard(), first);
    EXPECT_DOUBLE_EQ(first->director->time(), Card_OpenChest::kSkipTime);
    EXPECT_FALSE(first->CanSkipAnim());
    // Each new card is hurried at once. Otherwise the next tap would only skip its entry, and the
    // indicator would repeat a number and not fall by one.
    for (int i = 1; i < 5; ++i) {
        p->Open();
        counts.push_back(p->txtCardIndicator->GetText());
        p->CurrentCard()->SkipAnim();
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    // No reward is left, so this tap starts the summary and does not yet close the pop-up.
    p->Open();  // the summary
    EXPECT_TRUE(p->Ending());
    Frames(40);
    EXPECT_TRUE(p->SummaryShowed());
    // Half of five is 2.5, so positions 0, 1 and 2 go to the upper node and 3 and 4 to the lower
    // one.
    EXPECT_EQ(p->upperNode->ChildCount(), 3u) << "positions below 2.5 go on top";
    EXPECT_EQ(p->lowerNode->ChildCount(), 2u);
    auto* summary = p->upperNode->Child(0)->GetObject()->GetComponent<Card_Summary>();
    EXPECT_EQ(TextOf(summary->txtNumber.Get()), "x3");
    EXPECT_FALSE(closed);
    p->Open();
    EXPECT_TRUE(closed);
}

TEST_F(Chests, RevealedCurrenciesCountOnFromTheCache) {
    player->Profile()->gold = 500;
    // The cache has to be taken after the gold is set, since the first card counts from the amount
    // it holds.
    Popup_OpenChest::CacheResources();
    auto* card = engine::Instantiate(cardRef)->GetComponent<Card_OpenChest>();
    card->SetupCard({"Resource.Gold", 100});
    EXPECT_EQ(card->bar->currentValue, 500);
    EXPECT_EQ(card->bar->targetValue, 600);
    auto* second = engine::Instantiate(cardRef)->GetComponent<Card_OpenChest>();
    second->SetupCard({"Resource.Gold", 100});
    // The first card moved the cache on from 500 to 600, so two gold rewards in one chest count on
    // from each other and do not both start at 500.
    EXPECT_EQ(second->bar->currentValue, 600);
    EXPECT_EQ(TextOf(second->txtCount.Get()), "+100");
    EXPECT_EQ(PhraseOf(second->txtLevel.Get()), "popup.open_chest.your_gold");
}

// A revealed card put away plays its hiding sequence, whose end takes away
// what holds the card; a card without one stays.
TEST_F(Chests, AHiddenCardGoesWithItsHolderWhenItsSequenceEnds) {
    engine::AnimationClip hiding;
    hiding.length = 0.3f;
    // The event sits at the clip's very end, 0.3 s, so the holder must not go before the whole
    // sequence has played.
    hiding.AddEvent(0.3f, "OnHidingCompleted");
    // This reference turns empty once its object is gone, so it can be tested after the card has
    // been put away, when a raw pointer could not.
    engine::Ref<engine::Object> holder(Obj("Holder"));
    auto* card = engine::Instantiate(cardRef, holder.Get())->GetComponent<Card_OpenChest>();
    ASSERT_NE(card, nullptr);
    card->Hide();  // no hiding sequence: nothing happens
    Frames(15);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->IsDestroying());
    // The card only points at this local clip, so the clip has to live until the card has finished
    // playing it.
    card->hideTimeLine = &hiding;
    card->Hide();
    Frames(3);
    ASSERT_TRUE(holder) << "gone before its sequence ends";
    EXPECT_FALSE(holder->IsDestroying());
    Frames(12);
    // The holder may be gone already or only marked to go, and either one counts as removed.
    EXPECT_TRUE(!holder || holder->IsDestroying());
}

TEST_F(Chests, ACardRewardReadsNewOrItsLevelAndCountsCopies) {
    // The player's record already includes the reward, so the bar starts from the copies minus the
    // reward: 3 - 3 = 0, rising to 3. At level 4 with 10 copies the same reward runs from 7 to 10
    // and the level is shown.
    Own("Card.Bowman", 1, 3);
    auto* fresh = engine::Instantiate(cardRef)->GetComponent<Card_OpenChest>();
    fresh->SetupCard({"Card.Bowman", 3});
    EXPECT_EQ(PhraseOf(fresh->txtLevel.Get()), "card.unlocked");
    EXPECT_EQ(fresh->bar->currentValue, 0);
    EXPECT_EQ(fresh->bar->targetValue, 3);

    Own("Card.Bowman", 4, 10);
    auto* more = engine::Instantiate(cardRef)->GetComponent<Card_OpenChest>();
    more->SetupCard({"Card.Bowman", 3});
    EXPECT_EQ(PhraseOf(more->txtLevel.Get()), "common.level_with_param");
    EXPECT_EQ(more->bar->currentValue, 7);
    EXPECT_EQ(more->bar->targetValue, 10);
}

TEST_F(Chests, TheStarterChestIsOfferedOnceAndAClaimedMarkerRemovesItsReceiver) {
    engine::Object* holder = Obj("Starter");
    auto* receiver = holder->AddComponent<Qirv::Notification::NcReceiver>();
    auto* action = holder->AddComponent<OpenStarterChestAction>();
    action->targetChest = "Chest.Fire.1";
    // The claimed marker is stored under the package's name and not under the chest's.
    action->targetPackage = "Pack.Gold.0";

    action->OnNotifyChanged(receiver, nullptr, false);
    EXPECT_EQ(player->Data().Get<RewardCacheData>("Pack.Gold.0"), nullptr) << "only a change to completed acts";

    // The first completed change writes the marker, and the next one finds it and removes the
    // receiver's object. That makes the offer a one-time thing even when the notice comes again.
    action->OnNotifyChanged(receiver, nullptr, true);
    auto marker = player->Data().Get<RewardCacheData>("Pack.Gold.0");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->Claimed);
    // The pop-up's template is not in this small world, so nothing is shown; the marker still holds.
    engine::Ref<engine::Object> held(holder);
    action->OnNotifyChanged(receiver, nullptr, true);
    Frames(1);
    EXPECT_FALSE(held) << "a claimed marker removes the receiver";
}

// Bound to a receiver's action, the reaction hears the result alone and
// takes the receiver beside it.
TEST_F(Chests, TheStarterChestBoundByItsResultAloneActsOnTheReceiverBesideIt) {
    engine::Object* holder = Obj("Starter");
    holder->AddComponent<Qirv::Notification::NcReceiver>();
    auto* action = holder->AddComponent<OpenStarterChestAction>();
    // No target chest is set, and the marker is written all the same, since it depends on the
    // package alone.
    action->targetPackage = "Pack.Gold.0";
    action->OnNotify(false);
    EXPECT_EQ(player->Data().Get<RewardCacheData>("Pack.Gold.0"), nullptr);
    // This form is given no receiver and looks for one on its own object, so the two components
    // have to sit together.
    action->OnNotify(true);
    ASSERT_NE(player->Data().Get<RewardCacheData>("Pack.Gold.0"), nullptr);
    engine::Ref<engine::Object> held(holder);
    action->OnNotify(true);
    Frames(1);
    EXPECT_FALSE(held) << "the receiver beside it goes once the chest is claimed";
}

TEST_F(Chests, ConfirmingTheStarterChestsInfoOpensThatChest) {
    auto* action = Obj("Starter")->AddComponent<OpenStarterChestAction>();
    action->targetChest = "Chest.Fire.1";
    action->_popupOpenChestRef = Tmpl("components: {Popup_OpenChest: {}}\n", "test/Opening");
    // EQUIP is tried as well as CANCEL, to show that the test is for CONFIRM itself and not merely
    // for anything but CANCEL.
    for (PopupResult declined : {PopupResult::CANCEL, PopupResult::EQUIP}) action->OnInfoPopupConfirmed(declined);
    Frames(1);
    EXPECT_TRUE(world.FindObjectsOfType<Popup_OpenChest>().empty()) << "only a confirm opens the chest";

    action->OnInfoPopupConfirmed(PopupResult::CONFIRM);
    Frames(1);
    const auto openings = world.FindObjectsOfType<Popup_OpenChest>();
    // Exactly one opening is made by one confirm, and it becomes the default one, through which
    // the rewards can reach it later.
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(Popup_OpenChest::Default(), openings.front());
    EXPECT_FALSE(openings.front()->Opened()) << "the chest waits for its rewards";
}

TEST_F(Chests, TheChapterChestReadsItsMarkerAndShowsOneContentsPanelAtATime) {
    auto* press = Make<ChestPress>("ChapterChest");
    EXPECT_FALSE(press->Opened()) << "no chest id";
    press->_chestId = "Chest.Fire.1";
    press->_requiredStar = 15;
    press->chestInfoMiniRef = panelRef;
    // An id by itself is not enough: without a marker in the player's data the chest counts as
    // unopened.
    EXPECT_FALSE(press->Opened());
    auto marker = std::make_shared<RewardCacheData>();
    marker->Claimed = true;
    // Here the marker is stored under the chest's own id, which is where Opened looks for it.
    player->Data().Set("Chest.Fire.1", marker);
    EXPECT_TRUE(press->Opened());
    // The required number itself is enough: 14 of 15 stars fails and 15 passes.
    press->SetStarCount(14);
    EXPECT_FALSE(press->EnoughStar());
    press->SetStarCount(15);
    EXPECT_TRUE(press->EnoughStar());

    press->ShowChestInfo();
    Frames(1);
    ChestInfoDisplay* first = ChestInfoDisplay::Default();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PhraseOf(first->txtPrice.Get()), "common.free");
    press->ShowChestInfo();
    Frames(1);
    // The earlier pointer is only compared and never followed, because its panel has been
    // destroyed by now.
    EXPECT_NE(ChestInfoDisplay::Default(), first);
    EXPECT_EQ(press->GetObject()->GetTransform()->ChildCount(), 1u) << "the earlier panel is gone";
}

// Two panels exist side by side here, the map's small one and the window's own. Only the map's may
// be the default, because HideDefault puts away whichever panel holds that place.
TEST_F(Chests, TheMapStillPutsItsContentsAwayAfterTheChestsWindowClosesAndNeverTheWindows) {
    auto* press = Make<ChestPress>("ChapterChest");
    press->_chestId = "Chest.Fire.1";
    press->chestInfoMiniRef = panelRef;
    press->ShowChestInfo();
    Frames(1);
    ChestInfoDisplay* mini = ChestInfoDisplay::Default();
    ASSERT_NE(mini, nullptr);

    auto popupRef = engine::Resources::Load<engine::Template>("test/Info");
    auto* popup = Popup_ChestInfo::Create(
        Offer("Chest.Fire.1"), [](PopupResult) {}, popupRef.Get());
    ASSERT_NE(popup, nullptr);
    Frames(2);
    EXPECT_EQ(ChestInfoDisplay::Default(), mini) << "the window's panel does not stand for the map's";
    ChestInfoDisplay::HideDefault();  // the map moves while the window shows
    Frames(1);
    EXPECT_NE(popup->Display(), nullptr) << "the contents the player is reading stay";
    EXPECT_EQ(press->GetObject()->GetTransform()->ChildCount(), 0u);

    // Shows the map's panel while the window is still open. If the window's panel had taken the
    // default's place, closing the window would leave HideDefault with nothing to hide and the
    // map's panel would stay.
    press->ShowChestInfo();
    Frames(1);
    popup->Close();
    Frames(2);
    ChestInfoDisplay::HideDefault();  // and again once the window has closed
    Frames(1);
    EXPECT_EQ(press->GetObject()->GetTransform()->ChildCount(), 0u) << "the map's panel goes when the map moves";
}

// The chest plays on the graphic of its mode, the canvas one or the world
// one, looping as it is set to; a loaded chest knows its family.
TEST_F(Chests, AChestPlaysOnTheGraphicOfItsModeAndKnowsItsFamily) {
    engine::AnimationClip clip;
    clip.length = 1;
    engine::Object* o = Obj("Chest");
    auto* chest = o->AddComponent<ChestAnimation>();
    // Both rigs get the same three animations, so only the mode decides which of them plays.
    auto rig = [&](const char* name) {
        auto* r = Make<engine::SkeletonAnimation>(name, o);
        r->animations = {{"Open", &clip}, {"Idle", &clip}, {"IdleJump", &clip}};
        return r;
    };
    // This local name hides the world that other tests search for objects.
    engine::SkeletonAnimation* world = rig("World");
    engine::SkeletonAnimation* canvas = rig("Canvas");
    chest->_chestAnimation = world;
    chest->_chestGraphic = canvas;

    chest->IsCanvasMode = false;
    chest->loopAnimation = false;
    chest->SetAnimation(ChestAnimationState::IdleJump);
    ASSERT_NE(world->GetCurrent(0), nullptr);
    EXPECT_EQ(world->GetCurrent(0)->animation, "IdleJump");
    EXPECT_FALSE(world->GetCurrent(0)->loop);
    // The graphic of the other mode must stay untouched, or both chests would move.
    EXPECT_EQ(canvas->GetCurrent(0), nullptr);

    chest->IsCanvasMode = true;
    chest->loopAnimation = true;
    chest->SetAnimation("Open");
    ASSERT_NE(canvas->GetCurrent(0), nullptr);
    EXPECT_EQ(canvas->GetCurrent(0)->animation, "Open");
    EXPECT_TRUE(canvas->GetCurrent(0)->loop);
    // Changing the mode does not stop what the former graphic was playing; it only sends later
    // animations to the other one.
    EXPECT_EQ(world->GetCurrent(0)->animation, "IdleJump");
    chest->SetAnimation("Vanish");  // the rig has no such animation
    EXPECT_EQ(canvas->GetCurrent(0)->animation, "Open");

    // The family is the id without its last part, so Chest.Fire.2 belongs to Chest.Fire. An id of
    // no known family clears the group and does not keep the previous one.
    chest->LoadChest("Chest.Fire.2", 0);
    ASSERT_NE(chest->ChestInfoGroup(), nullptr);
    EXPECT_EQ(chest->ChestInfoGroup()->ChestGroupId, "Chest.Fire");
    chest->LoadChest("Other.Id.1", 0);
    EXPECT_EQ(chest->ChestInfoGroup(), nullptr);
}

TEST_F(Chests, AChestControllerReloadsOnlyForANewId) {
    engine::Object* o = Obj("Chest");
    auto* animation = o->AddComponent<ChestAnimation>();
    // The controller is given no reference to the animation; it works with the one on its own
    // object.
    auto* controller = o->AddComponent<ChestController>();
    controller->_txtChestName = engine::Ref<engine::Text>(Make<engine::Text>("Name", o));
    controller->_txtChestName->GetObject()->AddComponent<Qirv::Localization::LocalText>();
    controller->LoadChest("Chest.Fire.2");
    EXPECT_EQ(animation->ChestId(), "Chest.Fire.2");
    EXPECT_EQ(PhraseOf(controller->_txtChestName.Get()), "chest.fire.name");
    // Changes the chest behind the controller's back. The controller compares a new id with the
    // last one it was given and not with what the animation shows, so the repeated call leaves
    // Other.Id.1 in place.
    animation->LoadChest("Other.Id.1", 0);
    controller->LoadChest("Chest.Fire.2");
    EXPECT_EQ(animation->ChestId(), "Other.Id.1") << "the same id does nothing";
    controller->LoadChest("Chest.Fire.3");
    EXPECT_EQ(animation->ChestId(), "Chest.Fire.3");
}

}  // namespace
