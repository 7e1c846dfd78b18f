/*
 * Checks which addresses may be handed on to be opened, and that both clocks give plausible times.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/OpenUrl.h"

namespace engine::platform {
namespace {

// An upper-case scheme passes, but something must follow the scheme, and spaces and line breaks
// are refused; OpenUrl itself must also refuse and say why.
TEST(OpenUrl, OnlyWebAndMailAddressesAreHandedOn) {
    for (const char* ok : {"https://example.org/privacy", "HTTP://example.org", "mailto:support@example.org"})
        EXPECT_TRUE(IsOpenableUrl(ok)) << ok;
    for (const char* refused : {"", "https://", "--help", "/etc/passwd", "file:///tmp/run.desktop",
                                "javascript:alert(1)", "https://example.org/a b", "https://x.org/\n--x"})
        EXPECT_FALSE(IsOpenableUrl(refused)) << refused;

    std::string error;
    EXPECT_FALSE(OpenUrl("file:///tmp/run.desktop", error));
    EXPECT_NE(error.find("not a web or mail address"), std::string::npos);
}

TEST(Clock, MonotonicAdvancesAndWallClockIsThisCentury) {
    const double a = MonotonicSeconds();
    const double b = MonotonicSeconds();
    // Two readings in a row may be equal, so b need not be greater.
    EXPECT_GE(b, a);
    EXPECT_GT(WallClockMs(), 1'700'000'000'000);  // after November 2023
    EXPECT_LT(WallClockMs(), 4'102'444'800'000);  // before 2100
}

}  // namespace
}  // namespace engine::platform
