/*
 * Checks coroutines that a component starts and the world resumes from Step. StartRoutine runs the
 * body at once up to its first wait; each later Step resumes it when the awaited frame, time,
 * fixed step or end of frame has come. The tests record progress in a trace or a counter, and also
 * cover the ways a routine ends: its owner's deactivation or destruction, an exception, or a stop
 * from within.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

class Host : public Component {};

struct RoutineTest : ::testing::Test {
    World world;
    Host* host = nullptr;
    std::vector<std::string> trace;
    void SetUp() override {
        // The fault count is kept outside the world, so an earlier test could otherwise leave its
        // faults in it.
        log::ResetFaults();
        host = world.CreateObject("host")->AddComponent<Host>();
        world.Step(0.01);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsFrames) {
    // The trace goes in as a parameter because parameters are copied into the coroutine's own
    // frame, while captures stay in the lambda object.
    auto r = [](std::vector<std::string>* t) -> Routine {
        t->push_back("a");
        co_await NextFrame();
        t->push_back("b");
        co_await WaitFrames(2);
        t->push_back("c");
    };
    host->StartRoutine(r(&trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
    // The first step passes NextFrame and adds "b". WaitFrames(2) then lets one step go by with no
    // change and adds "c" on the next.
    world.Step(0.01);
    EXPECT_EQ(trace.size(), 2u);
    world.Step(0.01);
    EXPECT_EQ(trace.size(), 2u);
    world.Step(0.01);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(RoutineTest, ZeroSecondsYieldsAFrameAndScaledTimeFollowsTimeScale) {
    auto r = [](std::vector<std::string>* t) -> Routine {
        co_await WaitSeconds(0);
        t->push_back("zero");
        co_await WaitSeconds(1);
        t->push_back("scaled");
        co_await WaitRealSeconds(1);
        t->push_back("real");
    };
    host->StartRoutine(r(&trace));
    EXPECT_TRUE(trace.empty());
    world.Step(0.1);
    EXPECT_EQ(trace.size(), 1u);
    world.SetTimeScale(0);
    // Twenty steps make two real seconds, twice the wait, so only scaled time can be holding the
    // routine back.
    for (int i = 0; i < 20; ++i) world.Step(0.1);
    EXPECT_EQ(trace.size(), 1u) << "scaled waits stand still at time scale 0";
    world.SetTimeScale(1);
    // Eleven steps of 0.1 make 1.1 s; the spare step keeps rounding in the sum from leaving the
    // wait just short of 1.
    for (int i = 0; i < 11; ++i) world.Step(0.1);
    EXPECT_EQ(trace.size(), 2u);
    world.SetTimeScale(0);
    for (int i = 0; i < 11; ++i) world.Step(0.1);
    EXPECT_EQ(trace.size(), 3u) << "real seconds pass at time scale 0";
}

TEST_F(RoutineTest, AwaitingAnotherRoutineAndEndOfFrameAndFixedStep) {
    auto child = [](std::vector<std::string>* t) -> Routine {
        t->push_back("child start");
        co_await NextFrame();
        t->push_back("child end");
    };
    // child is a capture, so this lambda object must stay alive until the coroutine has used it;
    // as a local of the test it does.
    auto parent = [child](std::vector<std::string>* t) -> Routine {
        co_await child(t);
        t->push_back("parent after child");
        co_await EndOfFrame();
        t->push_back("end of frame");
        co_await FixedStep();
        t->push_back("fixed");
    };
    host->StartRoutine(parent(&trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"child start"}));
    world.Step(0.01);
    // One step carries the chain from the child's NextFrame through the parent's resumption to the
    // end of the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "parent after child", "end of frame"}));
    // Longer than the 0.02 s fixed step, so at least one fixed step falls inside this frame.
    world.Step(0.03);
    EXPECT_EQ(trace.back(), "fixed");
}

namespace {
struct Starter : Component {
    bool started = false;
    void Start() override { started = true; }
};
struct LateAdder : Component {
    Starter* added = nullptr;
    void LateUpdate() override {
        if (!added) added = GetObject()->AddComponent<Starter>();
    }
};
}  // namespace

TEST_F(RoutineTest, EndOfFrameRoutinesSeeComponentsAddedLateAlreadyStarted) {
    auto* adder = host->GetObject()->AddComponent<LateAdder>();
    world.Step(0.01);  // the adder starts; its first late update adds a starter
    ASSERT_NE(adder->added, nullptr);
    EXPECT_TRUE(adder->added->started);
    auto watch = [](LateAdder* a, std::vector<std::string>* t) -> Routine {
        // Runs inside StartRoutine, before the next step, so that step's LateUpdate finds null and
        // adds a fresh Starter for the routine to look at.
        a->added = nullptr;
        co_await EndOfFrame();
        t->push_back(a->added && a->added->started ? "started" : "not started");
    };
    host->StartRoutine(watch(adder, &trace));
    world.Step(0.01);
    EXPECT_EQ(trace, (std::vector<std::string>{"started"}));
}

TEST_F(RoutineTest, EndsWithOwnerDeactivationDestructionOrStop) {
    auto forever = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame();
        }
    };
    int count = 0;
    RoutineId id = host->StartRoutine(forever(&count));
    world.Step(0.01);
    // One count comes from StartRoutine itself and one from the step.
    EXPECT_EQ(count, 2);
    host->GetObject()->SetActive(false);
    world.Step(0.01);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(world.IsRunning(id));
    host->GetObject()->SetActive(true);
    // Activating the object again does not revive the ended routine; a new one must be started,
    // and it counts to 3 at once.
    host->StartRoutine(forever(&count));
    EXPECT_EQ(count, 3);
    Object::Destroy(host->GetObject());
    world.Step(0.01);
    world.Step(0.01);
    // Destruction waits for the end of the frame, so the routine may or may not run once more: 3
    // and 4 are both accepted.
    EXPECT_LE(count, 4);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsRoutineAsFault) {
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    host->StartRoutine(bad());
    world.Step(0.01);
    // The exception does not leave Step; it is counted as one fault and the routine is dropped.
    EXPECT_EQ(log::FaultCount(), 1);
    EXPECT_EQ(world.RoutineCount(), 0u);
    log::ResetFaults();
}

TEST_F(RoutineTest, StoppingItselfWhileRunningIsSafe) {
    auto selfStop = [](Host* h, int* n) -> Routine {
        ++*n;
        co_await NextFrame();
        // The stop does not cut the body short here: it runs on to the next co_await, making n 2,
        // and is not resumed for the third increment.
        h->StopAllRoutines();
        ++*n;
        co_await NextFrame();
        ++*n;
    };
    int n = 0;
    host->StartRoutine(selfStop(host, &n));
    world.Step(0.01);
    world.Step(0.01);
    EXPECT_EQ(n, 2);
}
