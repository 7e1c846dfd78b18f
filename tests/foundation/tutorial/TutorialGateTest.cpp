/*
 * Clicks buttons while a tutorial gate may be waiting for one message, and checks which presses
 * get through. Tests arm the gate, click, and read a log in which button actions and step
 * callbacks appear in the order they ran. The gate is static state, so it is reset around each
 * test, and it only holds presses back while it has an overlay. The last two tests cover how a
 * press closes an open tip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestKit.h"
#include "engine/ui/Button.h"
#include "foundation/tutorial/TriggerButton.h"
#include "foundation/tutorial/TutorialGate.h"
#include "foundation/ui/GameCanvas.h"

using namespace Qirv::Tutorial;
using engine::Object;

namespace {

struct Gate : uikit::WorldTest {
    Object* overlay = nullptr;
    std::vector<std::string> log;

    // The base set-up comes first, because the overlay is created in the world it prepares.
    void SetUp() override {
        WorldTest::SetUp();
        TutorialGate::Reset();
        overlay = world.CreateObject("TutorialCanvas");
        TutorialGate::SetOverlay(overlay);
    }
    void TearDown() override {
        TutorialGate::Reset();
        WorldTest::TearDown();
    }
    Qirv::UI::GameCanvas* MakeCanvas() {
        Object* c = world.CreateUnbuilt("Canvas");
        c->AddComponent<engine::Canvas>();
        auto* canvas = c->AddComponent<Qirv::UI::GameCanvas>();
        world.FinishBuilding(c);
        return canvas;
    }
    // The listener keeps name as a bare pointer, so pass a literal or text that outlives the
    // button. With an empty override the button is known to the gate by its object's name.
    engine::Button* MakeButton(const char* name, std::string overrideMessage = "") {
        Object* o = Rect(name, nullptr, {0, 0}, {100, 100});
        auto* button = o->AddComponent<engine::Button>();
        auto* trigger = o->AddComponent<TriggerButton>();
        trigger->overrideMessage = std::move(overrideMessage);
        trigger->OnButtonClicked.AddListener([this, name] { log.push_back(std::string("acted ") + name); });
        world.FinishBuilding(o);
        return button;
    }
};

TEST_F(Gate, WithNothingAwaitedEveryButtonActs) {
    MakeButton("btnCampaign")->Click();
    MakeButton("btnFight")->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"acted btnCampaign", "acted btnFight"}));
}

TEST_F(Gate, OnlyTheAwaitedButtonActsAndItsCallbackRunsFirst) {
    auto* campaign = MakeButton("btnCampaign");
    auto* fight = MakeButton("btnFight");
    TutorialGate::WaitForButtonTouch("btnFight", [this] { log.push_back("step done"); });
    // A refused press writes nothing to the log and leaves the wait in force.
    campaign->Click();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TutorialGate::WaitingMessage(), "btnFight");
    fight->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"step done", "acted btnFight"}));
    // Acceptance clears the wait, but the accepted message can still be read from ButtonMessage.
    EXPECT_EQ(TutorialGate::WaitingMessage(), "");
    EXPECT_EQ(TutorialGate::ButtonMessage(), "btnFight");
    campaign->Click();  // the wait is over
    EXPECT_EQ(log.back(), "acted btnCampaign");
}

TEST_F(Gate, MessagesCompareExactly) {
    struct Case {
        const char* sent;
        bool passes;
    };
    for (Case c : {Case{"Stage 1", true}, {"stage 1", false}, {"Stage 1 ", false}, {"Stage", false}}) {
        // The gate is armed again for each case, because an accepted message ends the wait and an
        // idle gate would let any text pass. A null callback is allowed.
        TutorialGate::WaitForButtonTouch("Stage 1", nullptr);
        EXPECT_EQ(TutorialGate::TriggerButtonTouch(c.sent), c.passes) << "'" << c.sent << "'";
    }
}

TEST_F(Gate, AnOverrideMessageStandsForTheButton) {
    auto* card = MakeButton("CardSlot", "Card.Longbowman");
    // The override replaces the object's name as the message, so waiting for the name no longer
    // matches this button.
    TutorialGate::WaitForButtonTouch("CardSlot", nullptr);
    card->Click();
    EXPECT_TRUE(log.empty());
    // A new wait replaces the one still pending. The log shows CardSlot because the listener
    // writes the object's name, not the message.
    TutorialGate::WaitForButtonTouch("Card.Longbowman", nullptr);
    card->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"acted CardSlot"}));
}

TEST_F(Gate, WithoutAnOverlayOrWithAnEmptyWaitTheGateIsOpen) {
    bool ran = false;
    // An empty message sets up no wait, and its callback is not run by the next press.
    TutorialGate::WaitForButtonTouch("", [&] { ran = true; });
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("anything"));
    EXPECT_FALSE(ran);
    TutorialGate::WaitForButtonTouch("btnFight", nullptr);
    overlay->SetActive(false);  // hidden still counts
    EXPECT_FALSE(TutorialGate::TriggerButtonTouch("btnCampaign"));
    Object* second = world.CreateObject("TutorialCanvas 2");
    TutorialGate::SetOverlay(second);  // the first stays
    EXPECT_EQ(TutorialGate::Overlay(), overlay);
    // The wait for btnFight is still pending, yet losing the overlay opens the gate at once,
    // without a frame in between.
    Object::Destroy(overlay);
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("btnCampaign"));
}

TEST_F(Gate, AWaitingRoutineEndsOnceItsButtonIsAccepted) {
    Object* host = world.CreateObject("Host");
    auto* owner = host->AddComponent<engine::Component>();
    // The routine arms the gate as soon as it is started, before any frame has run.
    auto id = owner->StartRoutine(TutorialGate::WaitForButton("btnFight"));
    EXPECT_EQ(TutorialGate::WaitingMessage(), "btnFight");
    Frames(10);
    EXPECT_TRUE(world.IsRunning(id));
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("btnFight"));
    // The routine sees the acceptance only when it is next resumed, so it gets a few frames to
    // end.
    Frames(4);
    EXPECT_FALSE(world.IsRunning(id));
}

TEST_F(Gate, ARefusedPressStillClosesTheOpenTip) {
    Qirv::UI::GameCanvas* canvas = MakeCanvas();
    Object* tip = world.CreateObject("Tip");
    canvas->Show(tip);
    TutorialGate::WaitForButtonTouch("btnFight", nullptr);
    MakeButton("btnCampaign")->Click();
    EXPECT_TRUE(log.empty());
    // No frame has run since the click, so the tip is only marked for destruction.
    EXPECT_TRUE(tip->IsDestroying());
}

TEST_F(Gate, AButtonWhoseActionOpensATipKeepsItOpenAndClosesTheOldOne) {
    Qirv::UI::GameCanvas* canvas = MakeCanvas();
    Object* old = world.CreateObject("OldTip");
    canvas->Show(old);
    Object* opened = nullptr;
    engine::Button* info = MakeButton("btnInfo");
    info->GetObject()->GetComponent<TriggerButton>()->OnButtonClicked.AddListener([&] {
        opened = world.CreateObject("StarTip");
        canvas->Show(opened);
    });
    info->Click();
    ASSERT_NE(opened, nullptr);
    // Only the tip that was open before the press may be closed. Closing whichever tip is current
    // after the action would take away the one just shown.
    EXPECT_TRUE(old->IsDestroying());
    EXPECT_FALSE(opened->IsDestroying());
    EXPECT_EQ(Qirv::UI::GameCanvas::CurrentTip(), opened);
}

}  // namespace
