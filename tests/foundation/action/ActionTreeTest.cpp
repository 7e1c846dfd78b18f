/*
 * Steps action trees through a world in 0.1-second frames, or calls Init and Update on them by
 * hand, and checks the stage, status and progress that result. In the managed tests a root goes to
 * the manager, the first frame starts it and later frames update it, so the expected values depend
 * on exact frame counts. Callbacks copied out of function tasks let a test report progress or
 * finish a task between two frames. The last two tests need no world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "foundation/action/ActionDelay.h"
#include "foundation/action/ActionFunction.h"
#include "foundation/action/ActionManager.h"
#include "foundation/action/ParallelAction.h"
#include "foundation/action/SeriesAction.h"

using namespace Qirv::Action;

namespace {

// A task that ends at its first update with a chosen result.
class Instant : public ActionTask {
public:
    explicit Instant(ActionStatus result = ActionStatus::Succeed) : _result(result) {}
    int inits = 0, updates = 0, finishes = 0, failures = 0;

protected:
    void OnInit() override { ++inits; }
    ActionStatus OnUpdate() override {
        ++updates;
        return _result;
    }
    void OnFinish() override { ++finishes; }
    void OnFailure() override { ++failures; }

private:
    ActionStatus _result;
};

struct ActionTreeTest : ::testing::Test {
    engine::World world;
    ActionManager* manager = nullptr;
    void SetUp() override {
        // The fault count is global, not part of the world, so it is cleared here; otherwise a
        // fault from an earlier test would trip the check in TearDown.
        engine::log::ResetFaults();
        manager = world.CreateObject("ActionManager")->AddComponent<ActionManager>();
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.1);
    }
};

}  // namespace

TEST_F(ActionTreeTest, ASeriesOfInstantTasksEndsInOneFrameAfterItsFirst) {
    auto series = std::make_shared<SeriesAction>();
    auto a = std::make_shared<Instant>(), b = std::make_shared<Instant>(), c = std::make_shared<Instant>();
    series->AddChild(a).AddChild(b).AddChild(c);
    manager->AddAction(series);
    Frames(1);
    EXPECT_EQ(series->Stage(), ActionStage::Proccess);
    EXPECT_EQ(series->Value(), 3.f) << "the weights are summed when the root starts";
    // Starting the root takes the whole first frame. All three children then run in the second,
    // because an instant task hands over within the same update.
    EXPECT_EQ(a->updates, 0);
    Frames(1);
    EXPECT_EQ(series->Status(), ActionStatus::Succeed);
    for (auto* t : {a.get(), b.get(), c.get()}) {
        EXPECT_EQ(t->inits, 1);
        EXPECT_EQ(t->finishes, 1);
    }
    EXPECT_TRUE(manager->ActionTasks().empty());
}

TEST_F(ActionTreeTest, ProgressIsWeightedAcrossAParallelTask) {
    ActionFunction::Progress report;
    ActionFunction::Done finish;
    auto parallel = std::make_shared<ParallelAction>();
    parallel->AddChild(std::make_shared<ActionDelay>(1, 0.25f));
    parallel->AddChild(std::make_shared<ActionFunction>(3, [&](ActionFunction::Progress p, ActionFunction::Done d) {
        report = p;
        finish = d;
        p(0.5f);
    }));
    manager->AddAction(parallel);
    Frames(2);
    // The delay weighs 1 and the function 3, which makes 4 in all. Half of the function's 3 is 1.5
    // and the delay adds nothing, giving 1.5 / 4 = 0.375.
    EXPECT_FLOAT_EQ(parallel->PercentDone(), 1.5f / 4);
    report(7.f);  // clamped to the whole weight
    Frames(3);
    EXPECT_FLOAT_EQ(parallel->ValueDone(), 3.f) << "a delay reports no progress";
    EXPECT_EQ(parallel->Stage(), ActionStage::Proccess) << "the function has not finished";
    // This ends the child at once; the frame after it lets the parent notice and finish in turn.
    finish(false);
    Frames(1);
    EXPECT_EQ(parallel->Status(), ActionStatus::Succeed) << "a parallel task ignores failures";
    EXPECT_TRUE(manager->ActionTasks().empty());
}

TEST_F(ActionTreeTest, ProgressReportsAreClampedToTheWeight) {
    struct Case {
        float percent, done;
    } cases[] = {{-1.f, 0.f}, {0.f, 0.f}, {0.25f, 1.f}, {1.f, 4.f}, {3.f, 4.f}};
    for (auto c : cases) {
        // The percentage is limited to the range 0 to 1 and multiplied by the weight: 0.25 gives
        // 0.25 * 4 = 1, while 3 counts as 1 and gives 4.
        ActionFunction task(4, [&](ActionFunction::Progress p, ActionFunction::Done) { p(c.percent); });
        task.Init();
        task.Update();
        EXPECT_FLOAT_EQ(task.ValueDone(), c.done) << c.percent;
        EXPECT_EQ(task.Status(), ActionStatus::Running);
    }
    // With a weight of 0 the share done is 0 / 0, which is NaN and compares unequal even to
    // itself.
    ActionTask weightless(0);
    EXPECT_TRUE(std::isnan(weightless.PercentDone()));
}

TEST_F(ActionTreeTest, ARootThatFinishesThroughItsCallbackStaysListed) {
    ActionFunction::Done finish;
    int calls = 0;
    auto task = std::make_shared<ActionFunction>([&](ActionFunction::Progress, ActionFunction::Done d) {
        ++calls;
        finish = d;
    });
    manager->AddAction(task);
    Frames(5);
    EXPECT_EQ(calls, 1) << "the function runs once";
    EXPECT_EQ(task->Status(), ActionStatus::Running);
    // Ends the task between frames. Status and progress change at once, but the manager still
    // lists the root two frames later, unlike a root that ends while the manager is updating it.
    finish(true);
    EXPECT_EQ(task->Status(), ActionStatus::Succeed);
    EXPECT_FLOAT_EQ(task->PercentDone(), 1.f);
    Frames(2);
    EXPECT_EQ(manager->ActionTasks().size(), 1u);

    // A callback that outlives its task does nothing.
    ActionFunction::Done late;
    {
        // The task lives only in this block, so its callback is called below after the destructor
        // has run.
        ActionFunction gone([&](ActionFunction::Progress, ActionFunction::Done d) { late = d; });
        gone.Init();
        gone.Update();
    }
    late(true);
}

TEST_F(ActionTreeTest, FailBreakStopsAtTheFirstStepThatFailedOrFellShort) {
    // A delay reports no progress, so the step after it is never started.
    auto series = std::make_shared<SeriesAction>(true);
    auto after = std::make_shared<Instant>();
    series->AddChild(std::make_shared<ActionDelay>(0.01f)).AddChild(after);
    manager->AddAction(series);
    Frames(3);
    // The delay ends with 0 done out of a weight of 1, and with the fail-break flag set that
    // shortfall fails the whole series.
    EXPECT_EQ(series->Status(), ActionStatus::Failured);
    EXPECT_EQ(after->Stage(), ActionStage::Init);

    struct Case {
        bool failBreak;
        ActionStatus last;
        ActionStatus expected;
    } cases[] = {
        {true, ActionStatus::Failured, ActionStatus::Failured},
        {false, ActionStatus::Failured, ActionStatus::Succeed},
        {true, ActionStatus::Succeed, ActionStatus::Succeed},
    };
    for (auto c : cases) {
        auto s = std::make_shared<SeriesAction>(c.failBreak);
        // Finishing with true brings the progress to the full weight, so this step does not fall
        // short and the last step alone decides the result.
        auto first =
            std::make_shared<ActionFunction>([](ActionFunction::Progress, ActionFunction::Done d) { d(true); });
        auto last = std::make_shared<Instant>(c.last);
        s->AddChild(first).AddChild(last);
        s->Init();
        // A function that finishes inside its update still costs the series that update, so the
        // last step runs in the next one. Instant tasks chain without this wait.
        EXPECT_EQ(s->Update(), ActionStatus::Running) << "the function finished itself inside its frame";
        EXPECT_EQ(s->Update(), c.expected) << c.failBreak << int(c.last);
        EXPECT_EQ(last->updates, 1);
    }
}

TEST_F(ActionTreeTest, DelaysRunOnGameTime) {
    auto delay = std::make_shared<ActionDelay>(0.35f);
    manager->AddAction(delay);
    // At scale 0 ten frames add no game time, yet the delay does start, so its start frame is not
    // part of the count that follows.
    world.SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(delay->Stage(), ActionStage::Proccess);
    world.SetTimeScale(1);
    // Three frames reach 0.3 s, short of 0.35 s; the fourth reaches 0.4 s and ends the delay.
    Frames(3);
    EXPECT_EQ(delay->Stage(), ActionStage::Proccess);
    Frames(1);
    EXPECT_EQ(delay->Status(), ActionStatus::Succeed);
}

TEST_F(ActionTreeTest, OneBlackboardIsSharedByTheWholeTree) {
    auto root = std::make_shared<SeriesAction>("load");
    auto inner = std::make_shared<ParallelAction>();
    std::shared_ptr<ActionBlackboard> seen;
    inner->AddChild(std::make_shared<ActionFunction>(
        [&](std::shared_ptr<ActionBlackboard> bb, ActionFunction::Progress, ActionFunction::Done d) {
            seen = bb;
            bb->Write("bundle", std::string("card"));
            d(true);
        }));
    root->AddChild(inner);
    auto shared = std::make_shared<ActionBlackboard>("scene");
    // Set on the root after the children are attached and before Init. The function two levels
    // down still receives this same object, not a copy.
    root->SetBlackboard(shared);
    EXPECT_EQ(root->Blackboard()->Name(), "scene");
    root->Init();
    root->Update();
    EXPECT_EQ(seen, shared);
    ASSERT_NE(shared->Read<std::string>("bundle"), nullptr);
    EXPECT_EQ(*shared->Read<std::string>("bundle"), "card");
    EXPECT_EQ(std::make_shared<SeriesAction>("load")->Blackboard()->Name(), "load");
}

TEST(ActionBlackboardTest, ReadWriteAndDump) {
    ActionBlackboard bb("loader");
    EXPECT_EQ(bb.Read("missing"), nullptr);
    bb.Write("count", 3);
    bb.Write("name", std::string("card"));
    // The dump below keeps count in first place: a rewrite changes the value, not the position.
    bb.Write("count", 4);  // replaced in place
    bb.Write("done", true);
    bb.Write("nothing", nullptr);
    bb.Write("empty", std::any());
    // A string stored as itself is dumped as its text, but one already inside a std::any is dumped
    // as its type name.
    bb.Write("wrapped", std::any(std::string("x")));
    EXPECT_EQ(*bb.Read<int>("count"), 4);
    EXPECT_EQ(bb.Read<float>("count"), nullptr) << "another type reads as absent";
    EXPECT_EQ(bb.DumpToString(),
              "Blackboard: loader\n"
              "    { \"count\", \"4\" }\n"
              "    { \"name\", \"card\" }\n"
              "    { \"done\", \"True\" }\n"
              "    { \"nothing\", \"null\" }\n"
              "    { \"empty\", \"null\" }\n"
              "    { \"wrapped\", \"" +
                  engine::DottedTypeName(typeid(std::string)) + "\" }");
}

TEST(ActionTaskTest, DefaultNames) {
    struct Case {
        std::shared_ptr<ActionTask> task;
        const char* name;
        // The constructor's argument type decides what is set: ActionTask(5) sets the weight,
        // while ActionDelay(1.f) sets a duration and SeriesAction(true) a flag, so those two keep
        // the default weight of 1.
        float value;
    } cases[] = {
        {std::make_shared<ActionTask>(), "ActionTask", 1},
        {std::make_shared<Instant>(), "Instant", 1},
        {std::make_shared<ActionTask>(5), "ActionTask", 5},
        {std::make_shared<ActionTask>(2, "step"), "step", 2},
        {std::make_shared<ActionDelay>(1.f), "ActionDelay", 1},
        {std::make_shared<ActionDelay>("wait", 3, 1.f), "wait", 3},
        {std::make_shared<SeriesAction>(true), "SeriesAction", 1},
        {std::make_shared<ParallelAction>(), "ParallelAction", 1},
        {std::make_shared<ActionFunction>(2, [](ActionFunction::Progress, ActionFunction::Done) {}), "ActionFunction",
         2},
        {std::make_shared<ActionFunction>(
             4, [](std::shared_ptr<ActionBlackboard>, ActionFunction::Progress, ActionFunction::Done) {}),
         "ActionFunction", 4},
        {std::make_shared<ActionFunction>("load", 3, [](ActionFunction::Progress, ActionFunction::Done) {}), "load", 3},
        {std::make_shared<ActionFunction>(
             "fetch", 6, [](std::shared_ptr<ActionBlackboard>, ActionFunction::Progress, ActionFunction::Done) {}),
         "fetch", 6},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.task->Name(), c.name);
        EXPECT_EQ(c.task->Value(), c.value) << c.name;
    }
}
