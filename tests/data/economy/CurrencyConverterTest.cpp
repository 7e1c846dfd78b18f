/*
 * Pins the diamond prices of gold, event currencies and waiting time at chosen points, including
 * zero, negative and very large input. Results too large for an int stop at its maximum instead of
 * wrapping.
 */
#include "data/economy/CurrencyConverter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CurrencyConverter, GoldIsPricedAlongTheTable) {
    // 550 lies halfway between 100 at 5 diamonds and 1000 at 30, so it comes to 17.5 and is given
    // as 18; 5 gold comes to 1.44 and is given as 1.
    const std::pair<int64_t, int> rows[] = {{-5, 0},      {0, 0},         {1, 1},          {5, 1},
                                            {10, 2},      {100, 5},       {550, 18},       {1000, 30},
                                            {10000, 250}, {100000, 2250}, {1000000, 22500}};
    for (auto [gold, diamonds] : rows) EXPECT_EQ(CurrencyConverter::GoldToDiamond(gold), diamonds) << gold;
    EXPECT_EQ(CurrencyConverter::GoldIngotToDiamond(1), 2);
    EXPECT_EQ(CurrencyConverter::DarkSoulToDiamond(5), 2);
}

TEST(CurrencyConverter, GoldBeyondTheTableKeepsItsLastSlope) {
    // The last stretch costs 0.0225 diamonds per gold. One gold past a million adds just that, yet
    // is charged as a whole diamond.
    EXPECT_EQ(CurrencyConverter::GoldToDiamond(1000001), 22501);
    EXPECT_EQ(CurrencyConverter::GoldToDiamond(2000000), 45000);
    EXPECT_EQ(CurrencyConverter::GoldToDiamond(100000000), 2250000);
    EXPECT_EQ(CurrencyConverter::GoldToDiamond(std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int>::max());
    EXPECT_GT(CurrencyConverter::GoldToDiamond(1500000), CurrencyConverter::GoldToDiamond(1000000));
}

TEST(CurrencyConverter, WaitingTimeFollowsThePowerCurve) {
    // Times are in milliseconds. A price of 1 starts at a single millisecond, and a day costs 274,
    // about 11 times an hour's 25 rather than 24 times.
    const std::pair<double, int> rows[] = {{-1000, 0}, {0, 0},          {0.5, 0},         {1, 1},
                                           {60e3, 1},  {600e3, 6},      {3600e3, 25},     {7200e3, 42},
                                           {86400e3, 274}};
    for (auto [ms, diamonds] : rows) EXPECT_EQ(CurrencyConverter::TimeToDiamond(ms), diamonds) << ms;
    EXPECT_EQ(CurrencyConverter::TimeToDiamond(int64_t(3600000)), 25);
    EXPECT_EQ(CurrencyConverter::TimeToDiamond(1e30), std::numeric_limits<int>::max());
}

}  // namespace
