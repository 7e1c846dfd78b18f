/*
 * Checks the right-to-left tests, the Persian letter shaping and the solar calendar dates of
 * MonoEx.
 */
#include "foundation/text/MonoExPersian.h"

#include <gtest/gtest.h>

using namespace std::chrono;

// HasRtl accepts 1000 itself, even after a Latin letter, while IsRtl needs at least 1001.
TEST(MonoExPersian, DirectionTestsDifferAtExactlyOneThousand) {
    EXPECT_TRUE(MonoEx::HasRtl("a\u03E8"));  // U+03E8 is 1000
    EXPECT_FALSE(MonoEx::IsRtl("\u03E8a"));
    EXPECT_TRUE(MonoEx::IsRtl("\u03E9a"));
    EXPECT_TRUE(MonoEx::IsRtl("سلام"));
    EXPECT_FALSE(MonoEx::IsRtl(""));
    EXPECT_FALSE(MonoEx::HasRtl("Vellmark 123"));
}

TEST(MonoExPersian, PersianChainTurnsYehBeforeShaping) {
    // Arabic yeh standing alone becomes the isolated Farsi yeh.
    EXPECT_EQ(MonoEx::Persian("\u064A"), "\uFBFC");
    // CleanForPersian does the letter replacement alone, without choosing a joined form.
    EXPECT_EQ(MonoEx::CleanForPersian("a\u064Ab"), "a\u06CCb");
    EXPECT_EQ(MonoEx::Persian("Latin only"), "Latin only");
}

// Numbers are not padded. Month 6 has 31 days, and the last month has 29, or 30 in a leap year.
// The year 500 lies before the calendar's start in 622 and gives an empty string.
TEST(MonoExPersian, SolarCalendarDates) {
    auto at = [](int y, unsigned m, unsigned d, int h, int min) {
        return sys_time<milliseconds>(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
    };
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(1970, 1, 1, 0, 0)), "1348/10/11 0:0");
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(2024, 3, 20, 12, 5)), "1403/1/1 12:5");
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(2024, 3, 19, 23, 59)), "1402/12/29 23:59");
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(2025, 3, 20, 8, 30)), "1403/12/30 8:30");  // a leap year's last day
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(2026, 9, 22, 9, 0)), "1405/6/31 9:0");
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(2026, 9, 23, 9, 0)), "1405/7/1 9:0");
    EXPECT_EQ(MonoEx::GetPersianDateTime(at(500, 1, 1, 0, 0)), "");
}
