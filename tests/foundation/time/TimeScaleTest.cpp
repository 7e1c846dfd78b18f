/*
 * Checks how a list of speed requests, each with an id, settles on one game speed. The newest
 * request still in the list decides, and an empty list gives normal speed. The list is static and
 * outlives a test, so the fixture empties it each time.
 */
#include "foundation/time/TimeScale.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {
struct TimeScaleTest : ::testing::Test {
    engine::World world;
    // Each removal takes one entry, so this loops until none is left. It runs while the world
    // member still exists.
    void TearDown() override {
        while (!TimeScale::Items().empty()) TimeScale::RemoveTimeScale(TimeScale::Items().front()._id);
    }
};
}  // namespace

TEST_F(TimeScaleTest, NewestPendingRequestDecidesWhateverItsPriority) {
    using P = TimeScale::Priority;
    TimeScale::SetTimeScale("a", 0.5f, P::Pause);
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.5f);
    TimeScale::SetTimeScale("b", 2.f, P::Normal);
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 2.f);
    TimeScale::RemoveTimeScale("b");
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.5f);
    TimeScale::RemoveTimeScale("A");  // ids are case-sensitive
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.5f);
    TimeScale::RemoveTimeScale("a");
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(world.TimeScale(), 1.f);
}

TEST_F(TimeScaleTest, SameIdNeedsTwoRemovalsOldestFirst) {
    using P = TimeScale::Priority;
    TimeScale::SetTimeScale("pause", 0.f, P::Pause);
    TimeScale::SetTimeScale("slow", 0.25f, P::Advisor);
    TimeScale::SetTimeScale("pause", 0.5f, P::Pause);
    // This drops the older request of 0, and the newer 0.5 stays last in the list. The next
    // removal leaves only slow with 0.25.
    TimeScale::RemoveTimeScale("pause");
    ASSERT_EQ(TimeScale::Items().size(), 2u);
    EXPECT_EQ(TimeScale::Items()[0]._id, "slow");
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.5f);
    TimeScale::RemoveTimeScale("pause");
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.25f);
}

TEST_F(TimeScaleTest, DirectSpeedHoldsUntilTheListIsRecomputed) {
    // Setting the speed directly adds no request, so nothing in the list preserves it.
    TimeScale::timeScale(2.f);
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 2.f);
    EXPECT_TRUE(TimeScale::Items().empty());
    world.Step(0.1);
    EXPECT_NEAR(world.DeltaTime(), 0.2, 1e-9) << "the game runs twice as fast";
    // No such request exists, but the removal still recomputes the speed, and the empty list gives
    // 1.
    TimeScale::RemoveTimeScale("pause");  // leaving a battle
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.f);
}
