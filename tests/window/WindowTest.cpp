/*
 * Tests the platform window, its renderer and its input against a real X server, and checks that
 * opening fails cleanly when there is none. The tests that share a fixture get a small window and
 * an input source reading from it; each one causes something, by a call or by having xdotool send
 * real X events, then polls the input until the result turns up or time runs out. Tests skip
 * themselves where DISPLAY or xdotool is missing, so a run without a screen still passes. The
 * helper command blocks the test, and its events are collected only by the polling that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../engine/util/ScopedEnv.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {
namespace {

using testing_support::ScopedEnv;

TEST(Window, WithoutADisplayOpeningFailsWithAClearError) {
    // All three variables must be out of the way: any one left set could point the window library
    // at a display or driver and let the open succeed.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_FALSE(Display::Open({.title = "Vellmark test"}, error));
    EXPECT_NE(error.find("cannot open a window: no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
}

// Asked for more than the screen holds, the window keeps within it, so no
// control lands beyond an edge; what it draws into follows.
TEST(Window, ALargerSizeThanTheScreenShrinksToFitIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to cover windows";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    int screenW = 0, screenH = 0;
    if (FILE* p = ::popen("xdotool getdisplaygeometry", "r")) {
        // A failed start or unreadable output leaves the size at 0, which the assertion below
        // turns into a failure instead of comparing against a meaningless limit.
        if (std::fscanf(p, "%d %d", &screenW, &screenH) != 2) screenW = screenH = 0;
        ::pclose(p);
    }
    ASSERT_GT(screenW, 0);
    std::string error;
    auto display = Display::Open({.title = "Vellmark large window test", .width = 16000, .height = 12000}, error);
    ASSERT_TRUE(display) << error;
    const PixelSize window = display->WindowSize();
    EXPECT_GT(window.width, 0);
    EXPECT_LE(window.width, screenW);
    EXPECT_LE(window.height, screenH);
    EXPECT_EQ(display->DrawableSize(), window);
}

// Opens a fresh 320x200 window for each test. A skip or a failed assertion in SetUp keeps the test
// body from running, so the bodies use display and input without checking them.
class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to cover windows";
        std::string error;
        display = Display::Open({.title = title, .width = 320, .height = 200, .vsync = false}, error);
        ASSERT_TRUE(display) << error;
        input = std::make_unique<Input>(display.get());
    }

    // Polls until an event of that type arrives, or gives up after two seconds.
    std::vector<InputEvent> PollFor(InputEventType type) {
        // Holds everything polled so far, not just the wanted type. A timeout also returns it, so
        // callers must look for their event themselves.
        std::vector<InputEvent> events;
        const double until = MonotonicSeconds() + 2;
        while (MonotonicSeconds() < until) {
            input->Poll(events);
            for (const InputEvent& e : events)
                if (e.type == type) return events;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return events;
    }

    // Polls for a while, keeping what arrives.
    std::vector<InputEvent> Pump(double seconds) {
        std::vector<InputEvent> events;
        const double until = MonotonicSeconds() + seconds;
        while (MonotonicSeconds() < until) {
            input->Poll(events);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return events;
    }

    // Also the name xdotool searches for, inside single quotes in a shell command, so it must not
    // contain a single quote.
    std::string title = "Vellmark window test";
    std::unique_ptr<Display> display;
    // Declared after display so that it is destroyed first: it was built on a raw pointer to that
    // window.
    std::unique_ptr<Input> input;
};

TEST_F(RealWindow, DrawsReadsBackAndReportsItsSize) {
    EXPECT_FALSE(display->IsHeadless());
    EXPECT_EQ(display->DrawableSize(), (PixelSize{320, 200}));
    EXPECT_EQ(display->WindowSize(), (PixelSize{320, 200}));
    Renderer& r = display->GetRenderer();
    r.Clear({0, 0, 0, 255});
    const Rgba c{20, 180, 60, 255};
    // The slanted edge runs from (320, 0) to (0, 200). Point (20, 20) gives 20/320 + 20/200 =
    // 0.16, below 1 and so inside; (300, 190) gives about 1.89, outside, and keeps the clear
    // colour.
    const std::array<Vertex, 3> tri{Vertex{0, 0, 0, 0, c}, Vertex{320, 0, 1, 0, c}, Vertex{0, 200, 0, 1, c}};
    const uint32_t idx[] = {0, 1, 2};
    r.DrawTriangles({}, tri, idx);
    const Image frame = display->ReadPixels();
    EXPECT_EQ(frame.At(20, 20), c);
    EXPECT_EQ(frame.At(300, 190), (Rgba{0, 0, 0, 255}));
    display->Present();
    display->SetVsync(true);
    display->SetScreenSaverAllowed(false);
}

TEST_F(RealWindow, QuitRequestArrivesAsAnEvent) {
    input->RequestQuit();
    const auto events = PollFor(InputEventType::Quit);
    EXPECT_TRUE(
        std::any_of(events.begin(), events.end(), [](const InputEvent& e) { return e.type == InputEventType::Quit; }));
}

// Real key presses through the X server, if the tool to send them is here.
TEST_F(RealWindow, KeysArriveAsTheGamesOwnCodesWithoutRepeat) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    Pump(0.2);  // let the window map
    // The search waits for the window to exist, and focus is set explicitly because X sends key
    // presses to the focused window.
    const std::string send = "xdotool search --sync --name '" + title +
                             "' windowfocus --sync keydown Return keyup Return key KP_Enter Escape a 7 "
                             "XF86Back keydown Up sleep 1 keyup Up";  // held past the auto-repeat delay
    ASSERT_EQ(std::system(send.c_str()), 0);
    std::vector<Key> down, up;
    // The presses are already over by now, so a short pump is enough to drain them.
    for (const InputEvent& e : Pump(0.3)) {
        if (e.type == InputEventType::KeyDown) down.push_back(e.key);
        if (e.type == InputEventType::KeyUp) up.push_back(e.key);
    }
    // A remote's Back button reads as Escape.
    const std::vector<Key> expected{Key::Enter, Key::Enter, Key::Escape, Key::A, Key::Digit7, Key::Escape, Key::Up};
    // Return and KP_Enter both read as Enter. Up was held for a second, yet must appear once: a
    // repeat would add further entries to down.
    EXPECT_EQ(down, expected);
    EXPECT_EQ(up, expected);
}

TEST_F(RealWindow, PointerAndWheelArriveInWindowPixels) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    Pump(0.2);  // let the window map
    // X reports wheel steps as buttons: click 1 is the left button, click 4 one step up.
    const std::string send = "xdotool search --sync --name '" + title + "' mousemove --window %1 40 30 click 1 click 4";
    ASSERT_EQ(std::system(send.c_str()), 0);
    std::vector<InputEvent> events;
    const double until = MonotonicSeconds() + 2;
    while (MonotonicSeconds() < until) {
        input->Poll(events);
        // The wheel step is sent last, so once it is here the click before it has arrived too.
        if (std::any_of(events.begin(), events.end(),
                        [](const InputEvent& e) { return e.type == InputEventType::Wheel; }))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<InputEventType> seen;
    for (const InputEvent& e : events) {
        if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerUp) {
            EXPECT_EQ(e.x, 40);
            EXPECT_EQ(e.y, 30);
            EXPECT_EQ(e.button, 1);
        }
        if (e.type == InputEventType::Wheel) {
            EXPECT_GT(e.wheelY, 0);  // away from the player
        }
        // Moves are left out, since how many the pointer's jump produces is not part of the check.
        if (e.type != InputEventType::PointerMove) seen.push_back(e.type);
    }
    const std::vector<InputEventType> expected{InputEventType::PointerDown, InputEventType::PointerUp,
                                               InputEventType::Wheel};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace engine::platform
