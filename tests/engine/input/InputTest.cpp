/*
 * Checks how raw input events become per-frame state, gestures and scripted input. Feed hands over
 * events, NewFrame turns those gathered since the last call into the frame that the getters
 * describe, and presses, releases, wheel and text last for that one frame. Gestures report through
 * callbacks as frames pass. Input keeps its state in static members, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;
using platform::InputEvent;
using platform::InputEventType;

namespace {

// Sets button 1 on each event, touches and wheel included; finger matters only where a test passes
// one.
InputEvent Ev(InputEventType type, float x = 0, float y = 0, int64_t finger = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = 1;
    e.finger = finger;
    return e;
}

InputEvent KeyEv(InputEventType type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

struct InputTest : ::testing::Test {
    World world;
    void SetUp() override { Input::Reset(); }
    // The tests subscribe lambdas that refer to their own locals. Reset drops those subscriptions,
    // so they do not outlive the test.
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeysGoDownAreHeldAndGoUpOncePerFrame) {
    Input::Feed(KeyEv(InputEventType::KeyDown, Key::Enter));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Enter));
    EXPECT_TRUE(Input::GetKey(Key::Enter));
    EXPECT_FALSE(Input::GetKeyUp(Key::Enter));
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    // A repeated down while held is not a new press.
    Input::Feed(KeyEv(InputEventType::KeyDown, Key::Enter));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
    EXPECT_TRUE(Input::GetKey(Key::Enter));

    Input::Feed(KeyEv(InputEventType::KeyUp, Key::Enter));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Enter));
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    // A frame with no events ends the release: the up state holds for a single frame.
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Enter));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    Input::Feed(Ev(InputEventType::PointerDown, 10, 20));
    Input::Feed(Ev(InputEventType::PointerUp, 12, 20));
    Input::Feed(KeyEv(InputEventType::KeyDown, Key::Space));
    Input::Feed(KeyEv(InputEventType::KeyUp, Key::Space));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    // Both edges are reported, but the held state is the one at the end of the frame, after the
    // release. The position likewise comes from the last event.
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(12, 20));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, TouchesAreCountedAndLeaveTheFrameAfterLifting) {
    Input::Feed(Ev(InputEventType::TouchDown, 100, 100, 7));
    Input::Feed(Ev(InputEventType::TouchDown, 300, 100, 9));
    Input::NewFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Touches are read by index in order of appearance, while id carries the finger number from
    // the event.
    EXPECT_EQ(Input::GetTouch(0).id, 7);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(300, 100));
    EXPECT_EQ(Input::GetTouch(0).delta, glm::vec2(0));  // appearing is not moving

    Input::Feed(Ev(InputEventType::TouchMove, 110, 95, 7));
    Input::Feed(Ev(InputEventType::TouchUp, 300, 100, 9));
    Input::NewFrame();
    // The delta is measured from the last frame: 110 - 100 = 10 and 95 - 100 = -5.
    EXPECT_EQ(Input::GetTouch(0).delta, glm::vec2(10, -5));
    EXPECT_TRUE(Input::GetTouch(1).released);
    // A lifted touch stays for the frame that reports its release, so the count falls from 2 to 1
    // only on the next NewFrame.
    EXPECT_EQ(Input::TouchCount(), 2);

    Input::NewFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The pointer follows the touch that remains.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(110, 95));
}

TEST_F(InputTest, WheelAndTextLastOneFrame) {
    InputEvent wheel = Ev(InputEventType::Wheel);
    wheel.wheelY = 2;
    InputEvent text = Ev(InputEventType::Text);
    text.text = "a";
    Input::Feed(wheel);
    Input::Feed(text);
    // A second text event in the same frame is appended to the first. This character takes more
    // than one byte in UTF-8 and must come through whole.
    text.text = "é";
    Input::Feed(text);
    Input::NewFrame();
    EXPECT_EQ(Input::WheelDelta().y, 2);
    EXPECT_EQ(Input::TextTyped(), "aé");
    Input::NewFrame();
    EXPECT_EQ(Input::WheelDelta().y, 0);
    EXPECT_EQ(Input::TextTyped(), "");
}

TEST_F(InputTest, PanStartsAfterTheThresholdAndCatchesUp) {
    auto& g = Input::Gestures();
    std::vector<glm::vec2> pans;
    int presses = 0, releases = 0;
    g.onPan.Add([&](glm::vec2 d, glm::vec2) { pans.push_back(d); });
    g.onPress.Add([&](glm::vec2) { ++presses; });
    g.onRelease.Add([&](glm::vec2) { ++releases; });

    Input::Feed(Ev(InputEventType::PointerDown, 100, 100));
    Input::NewFrame();
    Input::Feed(Ev(InputEventType::PointerMove, 104, 100));  // under the threshold
    Input::NewFrame();
    EXPECT_TRUE(pans.empty());
    Input::Feed(Ev(InputEventType::PointerMove, 115, 100));
    Input::NewFrame();
    Input::Feed(Ev(InputEventType::PointerMove, 120, 103));
    Input::NewFrame();
    Input::Feed(Ev(InputEventType::PointerUp, 120, 103));
    Input::NewFrame();
    ASSERT_EQ(pans.size(), 2u);
    // The first pan covers the whole way from the press, 115 - 100 = 15, including the 4 units
    // held back under the threshold. The next one is the plain difference, (5, 3).
    EXPECT_EQ(pans[0], glm::vec2(15, 0));
    EXPECT_EQ(pans[1], glm::vec2(5, 3));
    // Holding, moving and panning add no further press or release, and the release at the last
    // position adds no pan.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(g.IsPanning());
}

TEST_F(InputTest, TwoFingersAndTheWheelPinch) {
    std::vector<float> scales;
    glm::vec2 centre{0};
    Input::Gestures().onPinch.Add([&](float s, glm::vec2 c) {
        scales.push_back(s);
        centre = c;
    });
    int pans = 0;
    Input::Gestures().onPan.Add([&](glm::vec2, glm::vec2) { ++pans; });

    Input::Feed(Ev(InputEventType::TouchDown, 100, 100, 1));
    Input::Feed(Ev(InputEventType::TouchDown, 200, 100, 2));
    Input::NewFrame();
    Input::Feed(Ev(InputEventType::TouchMove, 50, 100, 1));
    // Both moves fall in one frame and so make one pinch. The distance grows from 100 to 200, a
    // scale of 2, and the centre is (50 + 250) / 2 = 150.
    Input::Feed(Ev(InputEventType::TouchMove, 250, 100, 2));
    Input::NewFrame();
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_FLOAT_EQ(scales[0], 2.0f);
    EXPECT_EQ(centre, glm::vec2(150, 100));
    EXPECT_EQ(pans, 0);

    Input::Reset();
    scales.clear();
    // Reset dropped the earlier subscription, so the handler is added again; were both alive,
    // scales would hold two entries.
    Input::Gestures().onPinch.Add([&](float s, glm::vec2 c) {
        scales.push_back(s);
        centre = c;
    });
    InputEvent wheel = Ev(InputEventType::Wheel);
    wheel.wheelY = -1;
    // Wheel events from this helper carry position zero, and the pinch is expected at the pointer
    // instead, so the pointer is moved first.
    Input::Feed(Ev(InputEventType::PointerMove, 40, 60));
    Input::Feed(wheel);
    Input::NewFrame();
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_LT(scales[0], 1.0f);
    EXPECT_EQ(centre, glm::vec2(40, 60));
}

TEST_F(InputTest, ScriptedStepsLandInSeparateFramesAndHoldKeys) {
    ScriptedInput& s = Input::Scripted();
    s.Tap({50, 60});
    s.KeyPress(Key::Down, 0.1);
    std::vector<std::string> seen;
    // The limit of 10 ends the loop even if the script stays busy. The first frame runs whatever
    // Busy says.
    for (int frame = 0; frame < 10 && (s.Busy() || frame == 0); ++frame) {
        world.Step(1.0 / 30);
        Input::NewFrame();
        // Flags are added in a fixed order, so a frame where the key goes down and is held reads
        // "down held ".
        std::string f;
        if (Input::GetPointerDown()) f += "press ";
        if (Input::GetPointerUp()) f += "release ";
        if (Input::GetKeyDown(Key::Down)) f += "down ";
        if (Input::GetKey(Key::Down)) f += "held ";
        if (Input::GetKeyUp(Key::Down)) f += "up ";
        seen.push_back(f);
    }
    // The key stays held for a tenth of a second: three frames at 30 a second.
    std::vector<std::string> want = {"press ", "release ", "down held ", "held ", "held ", "up ", ""};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(50, 60));
}

}  // namespace
