// The scripted tutorials' runner and chain on state machines built here:
// machines run strictly one after another on children of their own, a
// nested list ends the machine that holds it, a runner's own machine hears
// "TRUE" before its end notice, the chain hands over to the successor
// unless the flow has ended, a stored army is the step's, and a step's
// button wait that was taken over, or whose step has gone, does nothing.
// The debug line names the steps as they start; a phrase's preview is cut
// at twenty letters.
#include "../scenes/SceneFixture.h"

#include "data/DataTypes.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "data/player/Player.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "foundation/tutorial/TutorialGate.h"
#include "tutorial/Automator.h"
#include "tutorial/AutomatorActions.h"
#include "tutorial/AutomatorDebugText.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/SceneSteps.h"
#include "tutorial/TranslationText.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialTypes.h"

using namespace scenetest;
using engine::AnimatorController;
using Qirv::Tutorial::TutorialGate;

namespace {

/// Records the order in which machines entered their states.
class Mark : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<Mark>& f) {
        f.Base<engine::StateMachineBehaviour>().Name("TutorialTestMark");
        f.Add("label", &Mark::label);
    }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        Journal().push_back(label + "@" + animator.GetObject()->Parent()->Name());
    }
    std::string label;
};

struct AutomatorRun : SceneFixture {
    std::vector<std::unique_ptr<AnimatorController>> owned;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterTutorialTypes();
        engine::Register<Mark>();
        TutorialController::ResetDefault();
        TutorialCanvas::ResetDefault();
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        TutorialController::ResetDefault();
        TutorialCanvas::ResetDefault();
        SceneFixture::TearDown();
    }

    /// A machine whose first state marks `label` and carries `steps`.
    engine::Ref<AnimatorController> Machine(const std::string& label,
                                            std::vector<std::shared_ptr<engine::StateMachineBehaviour>> steps) {
        auto c = std::make_unique<AnimatorController>();
        c->AddParameter("SUCCESS", engine::AnimatorParameterType::Trigger);
        auto& s = c->AddState("Only", nullptr);
        auto mark = std::make_shared<Mark>();
        mark->label = label;
        s.behaviours.push_back(mark);
        for (auto& step : steps) s.behaviours.push_back(step);
        engine::Ref<AnimatorController> ref(c.get());
        owned.push_back(std::move(c));
        return ref;
    }
    engine::Ref<AnimatorController> Ending(const std::string& label) {
        return Machine(label, {std::make_shared<EndAction>()});
    }
};

TEST_F(AutomatorRun, MachinesRunOneAfterAnotherOnTheirOwnChildrenAndTheEndComesOnce) {
    Object* runner = world->CreateObject("Runner");
    auto* automator = runner->AddComponent<Automator>();
    int ended = 0;
    automator->OnCompleted.Add([&] { ++ended; });
    // The second machine never ends by itself: the third waits for it.
    auto stuck = Machine("B", {});
    automator->RunActions({Ending("A"), stuck, Ending("C")});
    ASSERT_EQ(runner->ChildCount(), 1u);
    EXPECT_EQ(runner->Find(Automator::kChildName) != nullptr, true);
    Frames(10);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A@Runner", "B@Runner"}));
    EXPECT_EQ(ended, 0);
    // B's machine ends when its automator says so.
    Object* child = runner->Find(Automator::kChildName);
    ASSERT_NE(child, nullptr);
    child->GetComponent<Automator>()->OnCompleted.Invoke();
    Frames(10);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A@Runner", "B@Runner", "C@Runner"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(runner->Find(Automator::kChildName), nullptr);
}

TEST_F(AutomatorRun, ANestedListEndsItsMachineAndAnEmptyListEndsAtOnceWithTrue) {
    Object* runner = world->CreateObject("Runner");
    // The runner's own machine moves to Done on "TRUE".
    auto own = std::make_unique<AnimatorController>();
    own->AddParameter("TRUE", engine::AnimatorParameterType::Trigger);
    own->AddState("Idle", nullptr).transitions.push_back({"Done", {{"TRUE"}}});
    own->AddState("Done", nullptr);
    auto* animator = runner->AddComponent<engine::Animator>();
    animator->SetController(own.get());
    auto* automator = runner->AddComponent<Automator>();
    int ended = 0;
    automator->OnCompleted.Add([&] {
        ++ended;
        Journal().push_back(animator->GetBool("TRUE") ? "end after TRUE" : "end");
    });

    auto sequence = std::make_shared<SequenceAction>();
    sequence->actions = {Ending("inner1"), Ending("inner2")};
    automator->RunActions({Machine("outer", {sequence}), Ending("after")});
    Frames(20);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"outer@Runner", "inner1@Automator", "inner2@Automator",
                                                   "after@Runner", "end after TRUE"}));
    EXPECT_EQ(ended, 1);
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Done"));

    // Nothing to run: the end is there before the call returns.
    Object* empty = world->CreateObject("Empty");
    auto* quick = empty->AddComponent<Automator>();
    bool done = false;
    quick->OnCompleted.Add([&] { done = true; });
    quick->RunActions({});
    EXPECT_TRUE(done);
}

// A runtime asked to play by itself runs the list it carries, to its end.
TEST_F(AutomatorRun, ARuntimePlaysItsOwnList) {
    Object* holder = world->CreateObject("Runtime");
    auto* runtime = holder->AddComponent<TutorialRuntime>();
    runtime->actions = {Ending("first"), Ending("second")};
    int ended = 0;
    runtime->OnCompleted.Add([&] { ++ended; });
    runtime->Play();
    Frames(10);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first@Runtime", "second@Runtime"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(AutomatorRun, TheStoredArmyIsTheStepsAndLaterChangesToTheStepLeaveIt) {
    Player* player = Player::Create("DefaultPlayer");
    player->ResetData();
    auto step = std::make_shared<SetArmySetupAction>();
    step->key = "Army.Attack.1";
    step->army = std::make_shared<ArmyData_Server>();
    step->army->Inf = std::make_shared<CharData_Server>();
    step->army->Inf->Id = "Card.Swordsman";
    Object* runner = world->CreateObject("Runner");
    runner->AddComponent<Automator>()->RunActions({Machine("army", {step, std::make_shared<EndAction>()})});
    Frames(5);
    auto stored = player->GetArmySetup("Army.Attack.1");
    ASSERT_TRUE(stored && stored->Inf);
    EXPECT_EQ(stored->Inf->Id, "Card.Swordsman");
    EXPECT_EQ(stored->Skr, nullptr);
    step->army->Inf->Id = "Card.Pikeman";
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Inf->Id, "Card.Swordsman");
}

TEST_F(AutomatorRun, AButtonWaitTakenOverOrWhoseStepIsGoneDoesNothing) {
    Object* overlay = engine::Instantiate("Tutorial/TutorialCanvas");
    ASSERT_NE(overlay, nullptr);
    Frames(2);
    engine::Object* arrow = TutorialCanvas::Default()->arrow.Get();
    auto waiting = [&](const char* name, const char* message) {
        auto step = std::make_shared<ShowUIArrowAction>();
        step->waitingMessage = message;
        Object* runner = world->CreateObject(name);
        runner->AddComponent<Automator>()->RunActions({Machine(name, {step})});
        return runner;
    };
    // The later wait takes over: the earlier control is refused from then on.
    waiting("First", "btnFirst");
    Frames(2);
    waiting("Second", "btnSecond");
    Frames(2);
    EXPECT_FALSE(TutorialGate::TriggerButtonTouch("btnFirst"));
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("btnSecond"));
    Frames(2);
    EXPECT_FALSE(arrow->ActiveSelf());

    // A wait whose step went with its runner: the press is let through and
    // the step's reaction (hiding the arrow shown since) does not run.
    Object* gone = waiting("Gone", "btnGone");
    Frames(2);
    engine::Object::Destroy(gone);
    Frames(2);
    arrow->SetActive(true);
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("btnGone"));
    Frames(2);
    EXPECT_TRUE(arrow->ActiveSelf());
}

TEST_F(AutomatorRun, TheDebugLineNamesTheStepsThatStartAndNotThePlainOnes) {
    Object* line = world->CreateUnbuilt("Line", Stage(*world));
    auto* text = line->AddComponent<engine::Text>();
    line->AddComponent<AutomatorDebugText>();
    world->FinishBuilding(line->Parent());
    Player* player = Player::Create("DefaultPlayer");
    player->ResetData();
    // A named step, then a plain one and the end, which write nothing.
    auto focus = std::make_shared<ScrollViewCardFocusAction>();
    auto chapter = std::make_shared<SetCurrentChapterAction>();
    chapter->TargetChapter = "Campaign.3";
    Object* runner = world->CreateObject("Runner");
    runner->AddComponent<Automator>()->RunActions({Machine("named", {focus, chapter, std::make_shared<EndAction>()})});
    Frames(5);
    EXPECT_EQ(text->GetText(), "ScrollViewCardFocusAction");
    EXPECT_EQ(player->GetString(SetCurrentChapterAction::kRecord, ""), "Campaign.3");
}

TEST_F(AutomatorRun, APreviewCutsItsTranslationAtTwentyLetters) {
    struct Row {
        const char* phrase;
        const char* english;
    };
    // 19 letters stand alone; from 20 on the preview ends in "...".
    for (Row r :
         {Row{"tutorial.no_such_phrase", "..."}, Row{"tutorial.tap_on", "Click or press OK to..."},
          Row{"common.not_enough_diamond", "Not enough diamonds"}, Row{"dev.debug.download", "Download master data..."},
          Row{"tutorial.sample.note", "Press the gold butto..."}}) {
        TranslationText t;
        t.phrase = r.phrase;
        EXPECT_EQ(t.Preview(), r.english) << r.phrase;
    }
    // Persian letters take two bytes each: the cut falls between letters.
    auto& translator = Qirv::Localization::Translator::Default();
    translator.SetCurrentLanguage(Qirv::Localization::Translator::kPersian);
    TranslationText note;
    note.phrase = "tutorial.sample.note";
    const std::string preview = note.Preview();
    translator.SetCurrentLanguage(Qirv::Localization::Translator::kDefaultLanguage);
    ASSERT_GT(preview.size(), 3u);
    EXPECT_EQ(preview.substr(preview.size() - 3), "...");
    size_t letters = 0;
    for (unsigned char c : preview.substr(0, preview.size() - 3)) letters += (c & 0xC0) != 0x80;
    EXPECT_EQ(letters, 20u);
}

}  // namespace
