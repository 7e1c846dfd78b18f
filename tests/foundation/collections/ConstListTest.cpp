/*
 * Checks a list whose read-only flag is only information: edits work whether it is locked or not,
 * while bad positions throw. It also covers replacing the contents as a snapshot, and the
 * independence of copies taken out of it.
 */
#include "foundation/collections/ConstList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

TEST(ConstListTest, TheFlagIsReportedButNeverBlocks) {
    ConstList<int> list;
    EXPECT_TRUE(list.IsReadOnly());
    EXPECT_FALSE(list.CanModify());
    list.Add(3);
    list.Add(1);
    // 3, 1 becomes 3, 2, 1 here and 5, 2, 1 after SetItem, with the list locked throughout.
    list.Insert(1, 2);
    list.SetItem(0, 5);
    EXPECT_EQ(list.ToList(), (std::vector<int>{5, 2, 1}));
    list.Unlock();
    EXPECT_TRUE(list.CanModify());
    list.Lock();
    EXPECT_TRUE(list.IsReadOnly());
    // Remove takes a value and RemoveAt a position: 5, 2, 1 loses the 2 here and the 5 further
    // down.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(9));
    list.RemoveAt(0);
    EXPECT_EQ(list.ToArray(), (std::vector<int>{1}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ConstListTest, SnapshotRefreshAndCopies) {
    ConstList<int> snapshot;
    snapshot.CopyFrom(std::vector<int>{9, 8});
    std::vector<int> live{4, 6, 5};
    snapshot.Unlock();
    snapshot.CopyFrom(live);
    snapshot.Lock();
    EXPECT_EQ(snapshot.ToList(), live) << "the old items are gone";
    EXPECT_EQ(snapshot.IndexOf(6), 1);
    EXPECT_EQ(snapshot.IndexOf(7), -1);
    EXPECT_TRUE(snapshot.Contains(5));

    auto copy = snapshot.ToList();
    copy[0] = 100;
    EXPECT_EQ(snapshot[0], 4);

    // A sorted view reorders the locked snapshot in place.
    for (int i = 0; i < snapshot.Count(); ++i)
        for (int j = i + 1; j < snapshot.Count(); ++j)
            if (snapshot[j] < snapshot[i]) {
                // The old value is saved first, since the next line overwrites position i.
                int t = snapshot[i];
                snapshot.SetItem(i, snapshot[j]);
                snapshot.SetItem(j, t);
            }
    EXPECT_TRUE(std::is_sorted(snapshot.begin(), snapshot.end()));

    std::array<int, 5> out{};
    // Three items from index 2 fill slots 2 to 4 of the five; from index 3 they would need a
    // sixth.
    snapshot.CopyTo(out, 2);
    EXPECT_EQ(out, (std::array<int, 5>{0, 0, 4, 5, 6}));
    EXPECT_THROW(snapshot.CopyTo(out, 3), std::out_of_range);
}

TEST(ConstListTest, BadPositionsThrow) {
    ConstList<int> list;
    list.Add(1);
    EXPECT_THROW((void)list[1], std::out_of_range);
    EXPECT_THROW((void)list.Item(-1), std::out_of_range);
    EXPECT_THROW(list.SetItem(-1, 0), std::out_of_range);
    // The only valid places to insert are 0 and 1; position 3 would leave a gap after the single
    // item.
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_EQ(list.Count(), 1);
}
