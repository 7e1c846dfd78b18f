/*
 * Registers callbacks with a clock that runs on game time, steps the world and checks in which
 * frames they were called. A registration joins a receiver, one of its methods, an interval and a
 * number of calls, where -1 means endless. Tickers record their calls, and the time an item has
 * gathered towards its next call is read through Tick. The later tests change registrations in the
 * middle of a pass, destroy a receiver and add a second clock.
 */
#include "foundation/time/ClientTime.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

// A receiver that records the frame and argument of every call.
class Ticker : public Component {
public:
    struct Call {
        int64_t frame;
        float interval;
    };
    std::vector<Call> calls;
    // Runs after the call has been recorded, so a hook can tell from calls.size() which call it is
    // in.
    std::function<void()> onTick;

    void OnTick(float interval) {
        calls.push_back({World::Current().FrameCount(), interval});
        if (onTick) onTick();
    }
    // Stores -1 in place of the interval, so these calls can be told from those of OnTick.
    void OnOther(float) { calls.push_back({World::Current().FrameCount(), -1}); }

    std::vector<int64_t> Frames() const {
        std::vector<int64_t> f;
        for (auto& c : calls) f.push_back(c.frame);
        return f;
    }
};

struct ClientTimeTest : ::testing::Test {
    World world;
    ClientTime* clock = nullptr;

    void SetUp() override {
        log::ResetFaults();
        // Raises the cap on a single frame's time, so that the step of 2.5 seconds below counts in
        // full.
        world.SetMaxDelta(10);
        clock = world.CreateObject("ClientTime")->AddComponent<ClientTime>();
    }
    void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }

    Ticker* NewTicker(const char* name = "ticker") { return world.CreateObject(name)->AddComponent<Ticker>(); }
    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }
};

}  // namespace

TEST_F(ClientTimeTest, CallsStayOnAFixedGridOfGameTime) {
    Ticker* t = NewTicker();
    clock->Register(t, &Ticker::OnTick, 1.f, -1);
    // With quarter-second frames a full second is reached in the fourth frame, which is first + 3,
    // and then in every fourth frame after it.
    int64_t first = world.FrameCount() + 1;
    Frames(12, 0.25);
    EXPECT_EQ(t->Frames(), (std::vector<int64_t>{first + 3, first + 7, first + 11}));

    // A long first frame is made up for one call a frame, with the nominal
    // interval as the argument.
    Ticker* late = NewTicker("late");
    clock->Register(late, &Ticker::OnTick, 1.f, -1);
    world.Step(2.5);
    EXPECT_EQ(late->calls.size(), 1u);
    // One call used up 1 of the 2.5 seconds, and 1.5 remain. Index 1 is the late ticker, as the
    // first registration is still in the list.
    EXPECT_FLOAT_EQ(clock->Items()[1]->Tick(), 1.5f);
    // The first frame leaves 1.5 + 0.25 - 1 = 0.75 and the second 0.75 + 0.25 - 1 = 0, with one
    // call in each.
    Frames(2, 0.25);
    EXPECT_EQ(late->calls.size(), 3u);
    EXPECT_FLOAT_EQ(clock->Items()[1]->Tick(), 0.f);
    // Three quarters of a second are too little for another call, so the backlog is really
    // cleared.
    Frames(3, 0.25);
    EXPECT_EQ(late->calls.size(), 3u);
    for (auto& c : late->calls) EXPECT_EQ(c.interval, 1.f);
}

TEST_F(ClientTimeTest, CountedCallbacksAreRemovedAfterTheirLastCall) {
    Ticker* once = NewTicker("once");
    Ticker* thrice = NewTicker("thrice");
    Ticker* endless = NewTicker("endless");
    clock->Register(once, &Ticker::OnTick, 0.1f, 0);  // 0 counts as one call
    clock->Register(thrice, &Ticker::OnTick, 0.1f, 3);
    clock->Register(endless, &Ticker::OnTick, 0.1f, -1);
    world.Step(0.1);
    EXPECT_EQ(once->calls.size(), 1u);
    EXPECT_EQ(clock->Items().size(), 2u) << "the spent callback goes at the end of its pass";
    Frames(9, 0.1);
    EXPECT_EQ(once->calls.size(), 1u);
    EXPECT_EQ(thrice->calls.size(), 3u);
    EXPECT_EQ(endless->calls.size(), 10u);
    ASSERT_EQ(clock->Items().size(), 1u);
    clock->Unregister(endless, &Ticker::OnTick);
    Frames(3, 0.1);
    EXPECT_EQ(endless->calls.size(), 10u);
    EXPECT_TRUE(clock->Items().empty());
}

TEST_F(ClientTimeTest, PausedGameTimeStopsAllButZeroIntervals) {
    Ticker* zero = NewTicker("zero");
    Ticker* second = NewTicker("second");
    clock->Register(zero, &Ticker::OnTick, 0.f, -1);
    clock->Register(second, &Ticker::OnTick, 1.f, -1);
    // Frames now add no game time. An interval of zero is due even so, while an interval of one
    // second gathers nothing.
    world.SetTimeScale(0);
    Frames(40, 0.1);
    EXPECT_EQ(zero->calls.size(), 40u);
    EXPECT_TRUE(second->calls.empty());
    EXPECT_EQ(clock->Items()[1]->Tick(), 0.f);
    world.SetTimeScale(2);
    // Five frames of 0.1 at double speed make exactly one second of game time.
    Frames(5, 0.1);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(ClientTimeTest, UnregisterTakesTheOlderOfTwoRegistrations) {
    Ticker* t = NewTicker();
    clock->Register(t, &Ticker::OnTick, 1.f, -1);
    // Gives the first registration half a second of gathered time, so that it can be told from the
    // second one.
    world.Step(0.5);
    clock->Register(t, &Ticker::OnTick, 1.f, -1);
    clock->Register(t, &Ticker::OnOther, 1.f, -1);
    clock->Unregister(t, &Ticker::OnTick);
    // The same receiver with its other method is a separate registration and stays in the list.
    ASSERT_EQ(clock->Items().size(), 2u);
    EXPECT_EQ(clock->Items()[0]->Tick(), 0.f) << "the newer one is left";
    clock->Unregister(static_cast<Ticker*>(nullptr), &Ticker::OnTick);  // none: no effect
    clock->Unregister(NewTicker("stranger"), &Ticker::OnTick);
    EXPECT_EQ(clock->Items().size(), 2u);
}

TEST_F(ClientTimeTest, RegistrationsMayChangeDuringAPass) {
    Ticker* remover = NewTicker("remover");
    Ticker* victim = NewTicker("victim");
    Ticker* onceA = NewTicker("onceA");
    Ticker* onceB = NewTicker("onceB");
    // The order matters here. When the remover runs, onceA has already been called in this pass,
    // while victim and onceB are still to come, so its hook removes one entry before and one after
    // its own place.
    clock->Register(onceA, &Ticker::OnTick, 0.f, 1);
    clock->Register(remover, &Ticker::OnTick, 0.f, -1);
    clock->Register(victim, &Ticker::OnTick, 0.f, -1);
    clock->Register(onceB, &Ticker::OnTick, 0.f, 1);
    Ticker* added = NewTicker("added");
    remover->onTick = [&] {
        // Only the first call changes the list, so the second frame shows the settled result.
        if (remover->calls.size() != 1) return;
        clock->Unregister(victim, &Ticker::OnTick);  // a later one
        clock->Unregister(onceA, &Ticker::OnTick);   // a spent earlier one
        clock->Register(added, &Ticker::OnTick, 0.f, -1);
    };
    world.Step(0.1);
    EXPECT_TRUE(victim->calls.empty()) << "never called after its removal";
    EXPECT_EQ(onceB->calls.size(), 1u) << "a later callback is not skipped";
    EXPECT_TRUE(added->calls.empty()) << "joins in the next frame";
    // The remover and the added ticker are left: the victim was taken out and both single-call
    // entries are spent.
    ASSERT_EQ(clock->Items().size(), 2u);
    world.Step(0.1);
    EXPECT_EQ(remover->calls.size(), 2u);
    EXPECT_EQ(added->calls.size(), 1u);
    EXPECT_EQ(onceB->calls.size(), 1u);
    EXPECT_TRUE(victim->calls.empty());
}

TEST_F(ClientTimeTest, DestroyedReceiverIsDroppedAndOneServiceSurvives) {
    Ticker* t = NewTicker();
    clock->Register(t, &Ticker::OnTick, 0.f, -1);
    // The receiver is destroyed without being unregistered, so the clock has to drop the entry by
    // itself.
    Object::Destroy(t->GetObject());
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_TRUE(clock->Items().empty());

    Object* copy = world.CreateObject("ClientTime copy");
    copy->AddComponent<ClientTime>();
    world.Step(0.1);
    // The first clock remains the instance, and the object that held the second one is destroyed.
    EXPECT_EQ(ClientTime::Instance(), clock);
    EXPECT_EQ(world.Find("ClientTime copy"), nullptr);
    EXPECT_TRUE(clock->GetObject()->IsPersistent());
}
