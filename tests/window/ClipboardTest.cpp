#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Display.h"

namespace engine::platform {
namespace {

TEST(Clipboard, WithoutAWindowThereIsNoneAndWithOneTextRoundTrips) {
    // No window yet: nothing is written and nothing is read.
    EXPECT_FALSE(SetClipboardText("kept"));
    EXPECT_EQ(GetClipboardText(), "");

    std::string error;
    auto display =
        Display::Open({.title = "Vellmark clipboard test", .width = 32, .height = 32, .vsync = false}, error);
    if (!display) GTEST_SKIP() << "no display to open a window on: " << error;
    ASSERT_TRUE(SetClipboardText("Vellmark \u0628 42"));
    EXPECT_EQ(GetClipboardText(), "Vellmark \u0628 42");
    display.reset();

    // The window gone, the clipboard goes with it.
    EXPECT_FALSE(SetClipboardText("later"));
    EXPECT_EQ(GetClipboardText(), "");
}

}  // namespace
}  // namespace engine::platform
