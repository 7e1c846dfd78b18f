/*
 * Runs the whole research screen: cells, two slots, the queue of finished slots and the popups for
 * results and confirmations. Tests write records, open the screen and let a few frames pass so
 * that it reads the slots, then press buttons or raise events directly. TimeCounter holds the wait
 * until the next slot check, and a redraw sets it to 0. Many tests therefore first assert that it
 * is above 0, so that a later 0 proves the action reached the screen.
 */
#include <gtest/gtest.h>

#include "ResearchFixture.h"
#include "data/server/ServerActionHooks.h"
#include "economy/research/Popup_Research.h"
#include "economy/research/Popup_UpgradeItem.h"
#include "foundation/utility/Formatter.h"
#include "scenes/Popup_Confirm.h"

using researchtest::ResearchTest;

namespace {

// Only the five containers for cells are bound here. The slots and the templates for cells and
// results are set by Open().
const char* kScreen = R"(
components:
  Popup_Research: {contentInf: Inf, contentSkr: Skr, contentCav: Cav, contentGen: Gen, contentManagement: Eco}
children:
  Inf: {}
  Skr: {}
  Cav: {}
  Gen: {}
  Eco: {}
)";

// Stands in for the result popup that appears when a research ends. Each row's valueRunner writes
// to the text on its own Value object.
const char* kResult = R"(
components:
  Popup_UpgradingTech: {txtCurLevel: Cur, txtNxtLevel: Next, txtCardName: Name, statsUpgrades: [Row1, Row2]}
children:
  Cur: {components: {Text: {}, LocalText: {}}}
  Next: {components: {Text: {}, LocalText: {}}}
  Name: {components: {Text: {}, LocalText: {}}}
  Row1:
    components: {StatsUpgrade: {txtName: Row1/Name, valueRunner: Row1/Value}}
    children:
      Name: {components: {Text: {}, LocalText: {}}}
      Value: {components: {Text: {}, ProgressTextRunner: {txtTarget: Row1/Value}}}
  Row2:
    components: {StatsUpgrade: {txtName: Row2/Name, valueRunner: Row2/Value}}
    children:
      Name: {components: {Text: {}, LocalText: {}}}
      Value: {components: {Text: {}, ProgressTextRunner: {txtTarget: Row2/Value}}}
)";

class Screen : public ResearchTest {
protected:
    // Parses the two templates on first use and keeps them for the rest of the test. Templates and
    // slots are assigned before Show(), so the screen finds them when it starts. Callers run
    // frames afterwards, before they look at slot states.
    Popup_Research* Open() {
        if (!_screenRef) _screenRef = Tmpl(kScreen, "Test/Research");
        if (!_resultRef) _resultRef = Tmpl(kResult, "Test/ResearchResult");
        engine::Object* o = engine::Instantiate(_screenRef);
        auto* screen = o->GetComponent<Popup_Research>();
        screen->itemRef = cellRef;
        screen->popupUpgradingRef = _resultRef;
        screen->slot1 = engine::Instantiate(slotRef, o)->GetComponent<ResearchSlotUI>();
        screen->slot2 = engine::Instantiate(slotRef, o)->GetComponent<ResearchSlotUI>();
        screen->Show();
        return screen;
    }
    /// The screen with one research under way in the first slot, and the
    /// confirmation a skip by diamonds asks with.
    Popup_Research* OpenWithAResearchUnderWay() {
        // The returned reference is dropped, as the confirmation is found by its template name.
        // Without this entry a skip by diamonds would have no popup to open.
        Tmpl(
            "components: {Popup_Confirm: {txtTitleMain: Title}}\nchildren:\n  Title: {components: {Text: {}, "
            "LocalText: {}}}\n",
            Popup_Confirm::kTemplate);
        SetPlayer(1, 1000);
        // The research is one fifth done, 1200000 of 6000000, and has no boost, so its
        // advertisement button is still offered.
        SetSlot("Slot.Research.1", "Tech_Inf_Speed", 1200000, 4800000);
        Popup_Research* screen = Open();
        Frames(2);
        return screen;
    }
    // Returns null when no cell carries the id; callers use the result directly and so pass only
    // catalogue ids.
    static ResearchItemUI* CellOf(Popup_Research* s, const std::string& id) {
        for (ResearchItemUI* c : s->ItemUIs())
            if (c->TechId() == id) return c;
        return nullptr;
    }
    engine::Ref<engine::Template> _screenRef, _resultRef;
};

TEST_F(Screen, WithoutSlotRecordsBothSlotsAreFreeAndNoCellIsBusy) {
    SetPlayer(1, 1000);
    Popup_Research* screen = Open();
    Frames(2);
    EXPECT_EQ(Popup_Research::Instance(), screen);
    ASSERT_EQ(screen->ItemUIs().size(), 3u);
    EXPECT_EQ(screen->ItemUIs()[2]->TechId(), "Tech_Eco_Troop") << "the realm's techs come last";
    // The cells are spread by group: two infantry techs under Inf, one realm tech under Eco.
    EXPECT_EQ(screen->contentInf->ChildCount(), 2u);
    EXPECT_EQ(screen->contentManagement->ChildCount(), 1u);
    EXPECT_EQ(screen->slot1->SlotId(), "Slot.Research.1");
    EXPECT_EQ(screen->slot2->SlotId(), "Slot.Research.2");
    for (ResearchSlotUI* slot : {screen->slot1.Get(), screen->slot2.Get()})
        EXPECT_EQ(slot->Status(), ResearchSlotUI::SlotStatus::Empty);
    for (ResearchItemUI* cell : screen->ItemUIs()) EXPECT_FALSE(cell->IsUpgrading());
    // An empty slot is not a finished one, so nothing may be queued for a claim.
    EXPECT_TRUE(screen->ClaimSlotIds().empty());
}

TEST_F(Screen, AResearchUnderWayShowsItsTimeProgressAndSkipPrice) {
    SetPlayer(1, 1000);
    SetTech("Tech_Inf_Speed", 2);
    // The boost of -60000 marks a research already shortened once. The stored duration becomes
    // 6060000, while the time left stays 4800000.
    SetSlot("Slot.Research.1", "Tech_Inf_Speed", 1200000, 4800000, -60000);
    Popup_Research* screen = Open();
    Frames(2);
    ResearchSlotUI* slot = screen->slot1.Get();
    EXPECT_EQ(slot->Status(), ResearchSlotUI::SlotStatus::Active);
    EXPECT_EQ(screen->slot2->Status(), ResearchSlotUI::SlotStatus::Empty);
    EXPECT_TRUE(CellOf(screen, "Tech_Inf_Speed")->IsUpgrading());
    EXPECT_FALSE(CellOf(screen, "Tech_Inf_Health")->IsUpgrading());
    EXPECT_EQ(slot->CurrentLevel(), 2);
    EXPECT_EQ(slot->txtLevel->GetParams(), (std::vector<std::string>{"2"}));
    // The slot shows the level being researched, one above the stored level 2.
    EXPECT_EQ(slot->txtLevelNew->GetParams(), (std::vector<std::string>{"3"}));
    // The clock moves between the record and the check: allow a second.
    auto data = Player::GetData<ResearchSlotData>("Slot.Research.1");
    std::string shown = slot->txtElapsedTime->GetParams().at(0);
    // The record counts in milliseconds and the text in seconds, so 4800000 reads as 4800, or 4799
    // once the clock has moved on.
    EXPECT_TRUE(shown == Qirv::Utility::Formatter::TimeToString(4800) ||
                shown == Qirv::Utility::Formatter::TimeToString(4799))
        << shown;
    // Progress is one minus the time left over the stored duration: 1 - 4800000 / 6060000, about
    // 0.208. A second of drift changes it by less than 0.0002, well within the tolerance.
    EXPECT_NEAR(slot->sliProgress->Value(), 1.0 - 4800000.0 / data->Duration, 1e-3);
    EXPECT_EQ(slot->txtDiamond->GetText(), std::to_string(data->BoostCost()) + " <sprite name=diamond>");
    EXPECT_FALSE(slot->btnAds->GetObject()->ActiveSelf()) << "a research already shortened offers no advertisement";

    Frames(2);
    ASSERT_GT(screen->TimeCounter(), 0.f);
    slot->OnSkipAdClick();  // no advertisement service: the slot is only redrawn
    EXPECT_EQ(screen->TimeCounter(), 0.f);
    // The boost is unchanged, so the click redrew the slot without shortening the research again.
    EXPECT_EQ(Player::GetData<ResearchSlotData>("Slot.Research.1")->BoostDuration, -60000);
}

TEST_F(Screen, AFinishedSlotIsClaimedOnceNothingIsOnTop) {
    SetPlayer(1, 1000);
    // Nothing is left to wait for, so the slot is already due when the screen first checks it.
    SetSlot("Slot.Research.2", "Tech_Inf_Health", 600000, 0);
    Popup_Research* screen = Open();
    // An upgrade result on top holds the claim back.
    auto* result = engine::Instantiate(_resultRef)->GetComponent<Popup_UpgradingTech>();
    result->ShowWithTechId("Tech_Inf_Health", Tech("Tech_Inf_Health"), nullptr);
    Frames(3);
    // The slot is queued as soon as it is found finished, but the claim itself waits until the
    // screen is the top popup. Three frames must not queue the same id again.
    EXPECT_EQ(screen->ClaimSlotIds(), (std::vector<std::string>{"Slot.Research.2"})) << "queued once";
    EXPECT_FALSE(screen->Claiming());
    // A finished slot is already drawn as empty while its claim is still waiting.
    EXPECT_EQ(screen->slot2->Status(), ResearchSlotUI::SlotStatus::Empty);

    result->Close();
    // Close() alone does not clear the way: the result stays on top until this frame is over, and
    // only then can the claim go ahead.
    Frames(1);  // the result leaves at the end of the frame
    Frames(31);
    EXPECT_TRUE(screen->ClaimSlotIds().empty()) << "claimed and taken off the queue";
    EXPECT_FALSE(screen->Claiming());
    EXPECT_GT(screen->TimeCounter(), 1.0f) << "the next check waits two seconds after a claim";
}

TEST_F(Screen, AFinishedResearchShowsItsResultAndTheNextCheckWaits) {
    SetPlayer(1, 1000);
    // The record already holds the new level when the result is shown, so the popup derives the
    // old one from it: 3 gives "2" and "3".
    SetTech("Tech_Inf_Health", 3);
    Popup_Research* screen = Open();
    Frames(2);
    // An id outside the catalogue must leave the screen itself on top.
    screen->ShowUpgradeEffect("Tech_Nowhere", "Slot.Research.1");  // unknown: nothing shows
    EXPECT_EQ(Popup::Top(), screen);
    // The hook takes only ids and no screen, so this also checks that the open screen is listening
    // to it.
    ServerActionHooks::ShowTechUpgrade("Tech_Inf_Health", "Slot.Research.1");  // as the server announces it
    auto* result = dynamic_cast<Popup_UpgradingTech*>(Popup::Top());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->txtCurLevel->GetParams(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(result->txtNxtLevel->GetParams(), (std::vector<std::string>{"3"}));
    EXPECT_EQ(result->txtCardName->PhraseName(), "tech.inf_health");
    result->Close();
    // Closing the result sets the wait at once. No frame runs in between, so the exact value can
    // be compared.
    EXPECT_FLOAT_EQ(screen->TimeCounter(), 3.3f);
}

TEST_F(Screen, AnAffordableUpgradeStartsResearchButChangesNoData) {
    SetPlayer(1, 1000);
    Popup_Research* screen = Open();
    Frames(2);
    ASSERT_GT(screen->TimeCounter(), 0.f);
    ResearchItemUI* cell = CellOf(screen, "Tech_Inf_Health");
    // Raises the event the screen listens to, in place of a tap on the cell. The first level costs
    // 100 and asks for level 1, so a player of level 1 with 1000 gold passes both checks.
    cell->onItemUpgraded.Invoke(cell);
    EXPECT_EQ(screen->TimeCounter(), 0.f) << "the research began and the screen refreshed";
    EXPECT_EQ(player->Gold(), 1000) << "the research service is absent: nothing is spent or stored";
    // Neither a slot nor a tech record may appear: the screen leaves storing them to the service
    // and does not write them itself.
    EXPECT_EQ(Player::GetData<ResearchSlotData>("Slot.Research.1"), nullptr);
    EXPECT_EQ(Player::GetData<TechProgressData>("Tech_Inf_Health"), nullptr);
}

}  // namespace

// Skipping by diamonds asks first, priced by the time left; only a yes
// boosts the research and redraws the slots.
TEST_F(Screen, SkippingByDiamondsAsksFirstAndOnlyAYesBoosts) {
    Popup_Research* screen = OpenWithAResearchUnderWay();
    ResearchSlotUI* slot = screen->slot1.Get();
    ASSERT_EQ(slot->Status(), ResearchSlotUI::SlotStatus::Active);
    // The button has to be visible first, or its disappearance after the click would prove
    // nothing.
    ASSERT_TRUE(slot->btnAds->GetObject()->ActiveSelf());
    ASSERT_GT(screen->TimeCounter(), 0.f);

    slot->OnSkipDiamondClick();
    // The button goes as soon as the question is asked, before any answer is given.
    EXPECT_FALSE(slot->btnAds->GetObject()->ActiveSelf()) << "the advertisement is no longer offered";
    auto* ask = dynamic_cast<Popup_Confirm*>(Popup::Top());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title()->PhraseName(), "title.warning.not_enough_time");
    // Closing without Confirm() is the no.
    ask->Close();
    EXPECT_GT(screen->TimeCounter(), 0.f) << "a no leaves the slots as they were";

    slot->OnSkipDiamondClick();
    // The first popup has been closed, so the new one must be fetched again; the old pointer is
    // not to be used.
    ask = dynamic_cast<Popup_Confirm*>(Popup::Top());
    ASSERT_NE(ask, nullptr);
    ask->Confirm();
    // Confirm() acts within the call, with no frame needed before the counter is back at 0.
    EXPECT_EQ(screen->TimeCounter(), 0.f) << "a yes boosts and redraws the slots";
}

// A skip in the second slot redraws the screen as one in the first does.
TEST_F(Screen, ASkipInTheSecondSlotRedrawsTheScreen) {
    SetPlayer(1, 1000);
    SetTech("Tech_Inf_Speed", 2);
    // Only the second slot has a record. The reset of the counter can therefore come only from
    // that slot's own link to the screen.
    SetSlot("Slot.Research.2", "Tech_Inf_Speed", 1200000, 4800000);
    Popup_Research* screen = Open();
    Frames(4);
    ResearchSlotUI* slot = screen->slot2.Get();
    ASSERT_EQ(slot->Status(), ResearchSlotUI::SlotStatus::Active);
    ASSERT_GT(screen->TimeCounter(), 0.f);
    slot->OnSkipAdClick();
    EXPECT_EQ(screen->TimeCounter(), 0.f);
}

// The slot's own buttons lead to the two skips.
TEST_F(Screen, TheSlotsButtonsLeadToTheirSkips) {
    Popup_Research* screen = OpenWithAResearchUnderWay();
    ResearchSlotUI* slot = screen->slot1.Get();
    ASSERT_EQ(slot->Status(), ResearchSlotUI::SlotStatus::Active);
    ASSERT_GT(screen->TimeCounter(), 0.f);
    // Clicks the button itself instead of calling OnSkipAdClick(), so the link between the two is
    // tested as well.
    slot->btnAds->Click();  // no advertisement service: the slot is only redrawn
    EXPECT_EQ(screen->TimeCounter(), 0.f);

    // No confirmation may be open yet; the one found after the next click then surely comes from
    // the diamond button.
    EXPECT_EQ(dynamic_cast<Popup_Confirm*>(Popup::Top()), nullptr);
    slot->btnDiamond->Click();
    auto* ask = dynamic_cast<Popup_Confirm*>(Popup::Top());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title()->PhraseName(), "title.warning.not_enough_time");
    ask->Close();
}
