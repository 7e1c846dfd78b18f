// The chain of scripted tutorials on the test tutorials kept beside these
// tests: a receiver whose condition holds starts its runtime once, the
// runtime hands over to its successor under a name of the successor's
// template, the last one stays, and an ended flow chains nothing more.
// The tutorial's own condition reads the seen mark and the chapter; the
// pop-up and scene checks and the battle loader on real notices.
#include "../scenes/SceneFixture.h"
#include "TutorialContent.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/army/CharData_Battle.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "foundation/notification/Notification.h"
#include "foundation/tutorial/TutorialGate.h"
#include "scenes/Popup.h"
#include "tutorial/Automator.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialTypes.h"

using namespace scenetest;
using Qirv::Tutorial::TutorialGate;

namespace {

// Each test gets a fresh world with the merged content mounted, one controller, and a gate whose
// overlay is an object of that world. Tests start a tutorial through Receiver, step it with Press,
// and read the outcome from the controller's children through Runtimes.
struct TutorialFlow : SceneFixture {
    testing_support::TempDir merged;
    TutorialController* controller = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        // Must come before any load of a "TutorialTests/..." name, since those files are linked in
        // only by this mount. A failed assertion here ends SetUp, and gtest then skips the test
        // body.
        ASSERT_TRUE(tutorialtest::MountWithTestContent(merged / "content"));
        RegisterDataTypes();
        RegisterBattleTypes();
        RegisterTutorialTypes();
        // The controller default and the gate are reached through static calls, so what one test
        // leaves there would be seen by the next. They are reset here as well as in TearDown, so a
        // test doesn't depend on what ran before it.
        TutorialController::ResetDefault();
        TutorialGate::Reset();
        Make<DataManagement>(*world, "DataManagement");
        Make<Qirv::Notification::Notification>(*world, "Notification");
        TutorialGate::SetOverlay(world->CreateObject("TutorialCanvas"));
        controller = Make<TutorialController>(*world, "TutorialFlow");
        Frames(2);
    }
    void TearDown() override {
        TutorialController::ResetDefault();
        TutorialGate::Reset();
        SceneFixture::TearDown();
    }
    // Builds a receiver whose condition is the Always template. The object is created unbuilt so
    // that the handler and the runtime template are both set before FinishBuilding completes it;
    // the caller must still run frames before a runtime appears.
    NcTutorial* Receiver(const char* runtime) {
        Object* o = world->CreateUnbuilt("TutorialStart");
        auto* receiver = o->AddComponent<NcTutorial>();
        receiver->SetHandlerRef(engine::Resources::Load<engine::Template>("TutorialTests/Always"));
        receiver->_tutorialRuntime = engine::Resources::Load<engine::Template>(runtime);
        world->FinishBuilding(o);
        return receiver;
    }
    // Fails the test when the gate doesn't accept the message, then runs four frames so that a
    // step or a handover it causes has taken place before the caller looks.
    void Press(const char* message) {
        EXPECT_TRUE(TutorialGate::TriggerButtonTouch(message)) << message;
        Frames(4);
    }
    // Names of the controller's live child objects, in child order. Children already marked for
    // destruction are left out, so a runtime that has just handed over isn't counted beside its
    // successor.
    std::vector<std::string> Runtimes() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < controller->GetObject()->ChildCount(); ++i) {
            Object* child = controller->GetObject()->Child(i);
            if (!child->IsDestroying()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(TutorialFlow, AHoldingConditionStartsTheChainWhichHandsOverAndKeepsItsLast) {
    NcTutorial* receiver = Receiver("TutorialTests/ChainA");
    Frames(10);
    EXPECT_TRUE(receiver->Triggered());
    // Comparing the whole list also catches a second copy: two starts over the ten frames would
    // give two entries.
    EXPECT_EQ(Runtimes(), std::vector<std::string>{"ChainA"});
    EXPECT_EQ(controller->CurrentTutorialId(), "ChainA");
    // Told again, the receiver starts nothing more: the same runtime goes on.
    TutorialRuntime* first = controller->Current();
    // Both values of the flag are tried, and the pointer comparison below would notice a restart
    // that the name alone would hide.
    receiver->OnNotifyChanged(receiver, receiver->Handler(), false);
    receiver->OnNotifyChanged(receiver, receiver->Handler(), true);
    EXPECT_EQ(controller->Current(), first);
    // A message the tutorial isn't waiting for is refused, so ChainA is still in place for the
    // next press.
    EXPECT_FALSE(TutorialGate::TriggerButtonTouch("btnOther"));

    Press("btnNext");
    EXPECT_EQ(Runtimes(), std::vector<std::string>{"ChainB"});
    EXPECT_EQ(controller->CurrentTutorialId(), "ChainB");
    // The successor runs both its machines, then stays where it ended.
    Press("btnNext");
    // The name stays ChainB and the awaited message is again btnNext, so this shows that one press
    // didn't finish the whole tutorial; the next press does.
    EXPECT_EQ(TutorialGate::WaitingMessage(), "btnNext");
    Press("btnNext");
    EXPECT_EQ(Runtimes(), std::vector<std::string>{"ChainB"});
    // With no message awaited the last runtime still counts as running, and running out of
    // successors doesn't mark the flow as ended.
    EXPECT_TRUE(controller->IsRunning());
    EXPECT_TRUE(TutorialGate::WaitingMessage().empty());
    EXPECT_FALSE(controller->FlowEnded());
}

TEST_F(TutorialFlow, AnEndedFlowLetsTheRunningTutorialFinishAndChainsNothing) {
    Receiver("TutorialTests/ChainA");
    Frames(10);
    ASSERT_EQ(Runtimes(), std::vector<std::string>{"ChainA"});
    // Ended while ChainA still waits, so the press below completes it. In the test above the same
    // press brought ChainB.
    controller->EndFlow();
    Press("btnNext");
    EXPECT_EQ(Runtimes(), std::vector<std::string>{"ChainA"});
    EXPECT_TRUE(controller->FlowEnded());
    // Playing another replaces the one there at once.
    controller->Play(engine::Resources::Load<engine::Template>("TutorialTests/ChainB").Get());
    Frames(2);
    EXPECT_EQ(Runtimes(), std::vector<std::string>{"ChainB"});
}

// One condition object serves every row, so the second row also checks that a result of true turns
// back to false.
TEST_F(TutorialFlow, TheTutorialConditionReadsItsSeenMarkAndTheChapter) {
    struct Row {
        int seen;
        const char* chapter;
        bool holds;
    };
    Object* o = world->CreateUnbuilt("Condition");
    auto* condition = o->AddComponent<NcHandler_Tutorial>();
    condition->_dataKey = "Tutorial.Test.Seen";
    world->FinishBuilding(o);
    Frames(2);
    // Campaign.2 unseen holds, while chapters 1 and 0 don't. An empty chapter, one without a
    // number and one with a letter for the number count as not reached. In the last row the seen
    // mark refuses even chapter 5.
    for (Row r :
         {Row{0, "Campaign.2", true}, Row{0, "Campaign.1", false}, Row{0, "Campaign.0", false}, Row{0, "", false},
          Row{0, "Campaign", false}, Row{0, "Campaign.x", false}, Row{1, "Campaign.5", false}}) {
        // The mark and the chapter are set before Process, and Completed is read after it, so each
        // row is judged on its own values.
        condition->SetChecked(r.seen == 1);
        EXPECT_EQ(condition->IsChecked(), r.seen == 1);
        DataManagement::Instance()->SetCurrentChapter(r.chapter);
        condition->Process();
        EXPECT_EQ(condition->Completed(), r.holds) << r.chapter << " seen " << r.seen;
    }
}

struct Probe {
    engine::Object* object;
    engine::Animator* animator;
};

TEST_F(TutorialFlow, APopupWaitEndsOnItsPopupOnlyAndASceneCheckReadsTheCurrentScene) {
    Object* runner = world->CreateObject("Runner");
    auto* automator = runner->AddComponent<Automator>();
    bool ended = false;
    automator->OnCompleted.Add([&] { ended = true; });
    automator->RunActions({engine::Resources::Load<engine::AnimatorController>("TutorialTests/PopupWait")});
    // Lets the automator enter the waiting state first; a notice sent earlier could pass before
    // anything listens.
    Frames(3);
    // Raises the closing notice by hand for a pop-up on an object of the given name, which is all
    // that differs between the two calls. The notice goes out before Destroy, so listeners receive
    // a pop-up that is still alive.
    auto closing = [&](const char* name) {
        Object* o = world->CreateObject(name);
        auto* popup = o->AddComponent<Popup>();
        Popup::OnClosingPopup().Invoke(popup);
        engine::Object::Destroy(o);
        Frames(3);
    };
    closing("Popup_Setting");
    EXPECT_FALSE(ended);
    closing("Popup_Shop");
    EXPECT_TRUE(ended);

    UseTable({{SceneType::City, "TestCity"}, {SceneType::Campaign, "TestCampaign"}});
    scenes["TestCity"] = [](engine::World&) {};
    scenes["TestCampaign"] = [](engine::World&) {};
    // The same controller runs in both rounds, and only the current scene differs: City must lead
    // to the state Here, Campaign to Elsewhere.
    for (auto [type, state] : {std::pair{SceneType::City, "Here"}, std::pair{SceneType::Campaign, "Elsewhere"}}) {
        SceneStackManager::Instance().PushScene(type, nullptr);
        Frames(2);
        Object* checker = world->CreateObject("Checker");
        // Keeps the checker through a scene change, which is also why it is destroyed by hand at
        // the end of each round.
        engine::Object::DontDestroyOnLoad(checker);
        auto* animator = checker->AddComponent<engine::Animator>();
        animator->SetController(engine::Resources::Load<engine::AnimatorController>("TutorialTests/SceneCheck").Get());
        Frames(3);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(state)) << state;
        engine::Object::Destroy(checker);
    }
}

TEST_F(TutorialFlow, TheBattleLoaderHandsOverATutorialBattleWithItsOwnArmiesNoTechsAndTheRetreatRequest) {
    BattleDataManager* record = DataManagement::Instance()->GetBattleDataManager().get();
    ASSERT_NE(record, nullptr);
    // The record starts with a different battle type and one player tech, so the checks below pass
    // only if the step replaces both.
    record->SetBattleType(BattleType::Campaign);
    record->SetTechData({TechData{}}, Team::Player);
    auto step = std::make_shared<Battle_LoadSceneAction>();
    auto general = std::make_shared<CharData_Battle>();
    general->_charId = "General.Inf.Caldor";
    // One character here against two for the enemy, so swapped armies would show in the sizes.
    step->_playerArmyData.charDatas = {general};
    auto enemy = std::make_shared<CharData_Battle>();
    enemy->_charId = "Troop.Inf.Swordsman";
    step->_enemyArmyData.charDatas = {enemy, enemy};

    // The retreat request rides along in the same state.
    auto retreat = std::make_shared<SetBattleRetreatEnable>();
    retreat->hideRetreat = true;
    record->HideRetreat = false;

    // The animator is handed a bare pointer, so this local must stay alive while the frames run.
    auto machine = std::make_unique<engine::AnimatorController>();
    // Both behaviours sit in one state, so entering Load has to carry out the loader and the
    // retreat request alike.
    machine->AddState("Load", nullptr).behaviours = {step, retreat};
    Object* o = world->CreateObject("Loader");
    o->AddComponent<engine::Animator>()->SetController(machine.get());
    Frames(2);
    EXPECT_EQ(record->GetBattleType(), BattleType::Tutorial);
    EXPECT_TRUE(record->GetTechData(Team::Player).empty());
    EXPECT_TRUE(record->GetTechData(Team::Enemy).empty());
    ASSERT_EQ(record->GetArmyData(Team::Player)->charDatas.size(), 1u);
    EXPECT_EQ(record->GetArmyData(Team::Player)->charDatas[0]->_charId, "General.Inf.Caldor");
    EXPECT_EQ(record->GetArmyData(Team::Enemy)->charDatas.size(), 2u);
    EXPECT_TRUE(record->HideRetreat);
}

}  // namespace
