/*
 * Feeds battle lists as JSON text to the loader and reads them back by index, covering lookups
 * before a load, past the end and after a second load.
 */
#include <gtest/gtest.h>

#include "battle/driver/BattleTestData.h"

TEST(BattleTestDataTest, ReadsEachBattleAndGetGuardsItsIndex) {
    BattleTestData data;
    // With nothing loaded, index 0 is already past the end, so it gives null just as -1 does.
    EXPECT_EQ(data.Get(0), nullptr);
    EXPECT_EQ(data.Get(-1), nullptr);
    data.LoadFromData(R"({"Data": [
        {"Attacker": {"Inf": {"Id": "Troop.Inf.Swordsman", "Qty": 6, "Lvl": 2}},
         "Defender": {"Skr": {"Id": "Troop.Skr.Bowman", "Qty": 5, "Lvl": 1}}},
        {"Attacker": {}, "Defender": {}, "Environment": {"_name": "Desert"}}]})");
    ASSERT_EQ(data.Battles.size(), 2u);
    auto first = data.Get(0);
    ASSERT_TRUE(first && first->Attacker && first->Attacker->Inf);
    EXPECT_EQ(first->Attacker->Inf->CharId(), "Troop.Inf.Swordsman");
    EXPECT_EQ(first->Attacker->Inf->Quantity(), 6);
    ASSERT_TRUE(first->Defender && first->Defender->Skr);
    EXPECT_EQ(first->Defender->Skr->Level(), 1);
    // The first battle has no Environment key, which leaves the pointer null.
    EXPECT_EQ(first->Environment, nullptr);
    ASSERT_TRUE(data.Get(1)->Environment);
    EXPECT_EQ(data.Get(1)->Environment->Name(), "Desert");
    EXPECT_EQ(data.Get(2), nullptr);

    // Loading again replaces the list.
    data.LoadFromData(R"({"Data": []})");
    EXPECT_TRUE(data.Battles.empty());
}
