/*
 * Checks the battle's timekeeping and its plain id counter. A TimeTick is driven by hand with
 * exact deltas, while the BattleTimeManager is driven by stepping a World, which supplies the
 * frame delta and lets components start and go away. The id counter is static, so its test only
 * compares ids with each other.
 */
#include <gtest/gtest.h>

#include "battle/BattleTimeManager.h"
#include "battle/TimeTick.h"
#include "battle/UID.h"
#include "battle/driver/Battle.h"
#include "engine/core/World.h"

using namespace engine;

TEST(TimeTickTest, TicksClampAtTheLengthAndThenStop) {
    TimeTick t(0.5f);
    t.Tick(0.2f);
    t.Tick(0.2f);
    EXPECT_TRUE(t.IsRunning());
    EXPECT_FALSE(t.IsMax());
    // 0.4 plus 0.2 would be 0.6; the elapsed time is clamped to 0.5 and the ticking ends in the
    // same call.
    t.Tick(0.2f);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(t.IsMax());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    t.Tick(1);  // finished: ignored until Reset
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    t.Reset();
    EXPECT_TRUE(t.IsRunning());
    EXPECT_TRUE(t.IsMin());
    EXPECT_FLOAT_EQ(t.Time(), 0.5f);
}

TEST(TimeTickTest, ZeroTicksAndZeroLengths) {
    TimeTick running(1);
    running.Tick(0);
    EXPECT_TRUE(running.IsRunning());
    EXPECT_TRUE(running.IsMin());

    // With length 0 the start and the end coincide, so IsMin and IsMax both hold.
    TimeTick empty(0);
    empty.Tick(0);
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_TRUE(empty.IsMax());
    EXPECT_TRUE(empty.IsMin());
}

TEST(TimeTickTest, SkipReportsFinishedWithoutStoppingAndResetClearsIt) {
    TimeTick t;
    EXPECT_FLOAT_EQ(t.Time(), 1);
    t.Skip();
    EXPECT_TRUE(t.IsMax());
    EXPECT_TRUE(t.IsRunning());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    t.Reset();
    EXPECT_FALSE(t.IsMax());
}

TEST(TimeTickTest, ShorteningTheLengthFinishesOnTheNextTick) {
    TimeTick t(2);
    t.Tick(1);
    // One second has already passed, so IsMax holds at once, but only a Tick clamps the elapsed
    // time and stops the running.
    t.SetTime(0.5f);
    EXPECT_TRUE(t.IsMax());
    EXPECT_TRUE(t.IsRunning());
    t.Tick(0);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST(UIDTest, IdsAreConsecutive) {
    int a = UID::GenerateId();
    EXPECT_GE(a, 1);
    EXPECT_EQ(UID::GenerateId(), a + 1);
}

TEST(BattleTimeManagerTest, PublishesTheScaledFrameDeltaAndGoesWithItsObject) {
    log::ResetFaults();
    World world;
    Object* o = world.CreateObject("Clock");
    auto* clock = o->AddComponent<BattleTimeManager>();
    EXPECT_EQ(BattleTimeManager::Instance(), clock);

    world.Step(0.1);
    EXPECT_NEAR(clock->DeltaTime(), 0.1f, 1e-6);
    world.SetTimeScale(0.5f);
    world.Step(0.1);
    EXPECT_NEAR(clock->DeltaTime(), 0.05f, 1e-6);
    world.SetTimeScale(0);
    world.Step(0.1);
    EXPECT_EQ(clock->DeltaTime(), 0);

    clock->MarkBattleStart();
    EXPECT_EQ(clock->BattleFixedFrameOffset(), clock->FixedFrameCount());
    clock->MarkBattleStop();
    EXPECT_EQ(clock->BattleFixedFrameOffset(), 0);

    Object::Destroy(o);
    world.Step(0.1);
    EXPECT_EQ(BattleTimeManager::Instance(), nullptr);
    EXPECT_EQ(log::FaultCount(), 0);
}

TEST(BattleTimeManagerTest, TakesTheSceneBattleWhenItStarts) {
    World world;
    Object* field = world.CreateObject("Field");
    auto* battle = field->AddComponent<Battle>();
    auto* clock = world.CreateObject("Clock")->AddComponent<BattleTimeManager>();
    // The battle was added first, so the null here shows that the clock looks for it on starting,
    // not on being added.
    EXPECT_EQ(clock->GetBattle(), nullptr);  // not before it starts
    world.Step(0.02);
    EXPECT_EQ(clock->GetBattle(), battle);
    Object::Destroy(field);
    world.Step(0.02);
    EXPECT_EQ(clock->GetBattle(), nullptr);
}
