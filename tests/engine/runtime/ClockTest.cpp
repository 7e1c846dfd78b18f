/*
 * Drives the engine clock from a local variable, then hands it back to the system clock.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/runtime/Clock.h"

using namespace engine;

TEST(ClockTest, FollowsAReplacedSourceAndReturnsToTheSystemClock) {
    int64_t simulated = 1'700'000'000'000;
    Clock::SetSource([&] { return simulated; });
    EXPECT_EQ(Clock::NowMs(), simulated);
    simulated += 33;
    EXPECT_EQ(Clock::NowMs(), 1'700'000'000'033);
    // The lambda refers to a local, so it has to be replaced before the test returns.
    Clock::SetSource({});
    int64_t system = platform::WallClockMs();
    EXPECT_LE(std::abs(Clock::NowMs() - system), 1000);
}
