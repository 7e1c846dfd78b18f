/*
 * Checks a list with a cursor that wraps around, and how its fix type brings an out-of-range
 * position back into the list. The cursor is a number rather than a link to an item, so a removal
 * can change which item it names. Several tests mix pushes, seeks and removals before calling Top,
 * because a change may stay pending until then.
 */
#include "foundation/collections/CircleList.h"

#include <gtest/gtest.h>

#include <string>

using Fix = CircleList<std::string>::FixType;

namespace {
CircleList<std::string> Abc(Fix fix = Fix::Reset) {
    CircleList<std::string> list(fix);
    for (const char* s : {"a", "b", "c"}) list.Push(s);
    return list;
}
}  // namespace

TEST(CircleListTest, TopFollowsPushesNextWrapsAndOneItemStays) {
    CircleList<std::string> list(Fix::Reset);
    EXPECT_EQ(list.Top(), "");
    list.Push("a");
    EXPECT_EQ(list.Top(), "a") << "picked up without Seek or Next";
    list.Next();
    EXPECT_EQ(list.Index(), 0);
    list.Push("b");
    list.Next();
    EXPECT_EQ(list.Top(), "b");
    list.Next();
    EXPECT_EQ(list.Top(), "a") << "wraps from the last to the first";

    auto abc = Abc();
    abc.Seek(2);
    abc.Next();
    EXPECT_EQ(abc.Top(), "a");
}

TEST(CircleListTest, RemovingAroundTheCursor) {
    auto list = Abc();
    list.Seek(1);
    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.Top(), "c") << "the cursor's number stays, so it moves onto the follower";

    list = Abc();
    list.Seek(2);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(list.Top(), "a") << "Reset sends a fallen cursor to the first item";

    list = Abc();
    list.Seek(1);
    EXPECT_FALSE(list.Remove(5));
    EXPECT_FALSE(list.Remove(-1));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Top(), "b");
}

TEST(CircleListTest, SeekOutsideTheListIsFixedByItsType) {
    // With three items, Modulo maps 7 to 7 % 3 = 1. In C++ -7 % 3 is -1, so a negative remainder
    // needs 3 added to reach index 2. Reset gives index 0 and Max the last one.
    struct Case {
        Fix fix;
        int seek;
        const char* top;
    } cases[] = {
        {Fix::Reset, 7, "a"},   {Fix::Max, 7, "c"},     {Fix::Modulo, 7, "b"},
        {Fix::Modulo, -1, "c"}, {Fix::Modulo, -7, "c"}, {Fix::Reset, -1, "a"},
    };
    for (auto c : cases) {
        auto list = Abc(c.fix);
        list.Seek(c.seek);
        EXPECT_EQ(list.Top(), c.top) << int(c.fix) << " " << c.seek;
    }
}

TEST(CircleListTest, EmptyingTheListLeavesAUsableCursor) {
    for (Fix fix : {Fix::Reset, Fix::Max, Fix::Modulo}) {
        CircleList<std::string> list(fix);
        list.Push("a");
        EXPECT_TRUE(list.Remove(0));
        EXPECT_EQ(list.Top(), "");
        // Position 3 is sought while the list is empty; once z is pushed, each fix type must land
        // on 0, the only index.
        list.Seek(3);
        list.Push("z");
        EXPECT_EQ(list.Top(), "z") << int(fix);
    }
}

TEST(CircleListTest, SeekToTheSamePlaceWaitsForTopAndClearForgets) {
    auto list = Abc();
    EXPECT_EQ(list.Top(), "a");
    list.Push("d");
    list.Seek(0);  // same position: nothing recomputed, the push is still pending
    // Takes d off again, so the list has grown, shrunk and grown once more before the next Top,
    // with the cursor at 0 throughout.
    list.Remove(3);
    list.Push("e");
    EXPECT_EQ(list.Top(), "a");
    list.Clear();
    EXPECT_EQ(list.Top(), "");
    list.Push("x");
    EXPECT_EQ(list.Top(), "x");
}
