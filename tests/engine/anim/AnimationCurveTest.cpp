/*
 * Evaluates curves and gradients on their own, with no world or animator, against values worked
 * out by hand. A key is given as time, value, arriving slope, leaving slope and the mode of the
 * segment that starts at it. The cases go from the shape inside one segment to the behaviour
 * outside the keys and the order of added keys.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"

using namespace engine;

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentLength) {
    // From 0 to 0 over two seconds, leaving with slope 1 and arriving with slope -1:
    // the midpoint rises by span * (out - in) / 8 = 2 * 2 / 8.
    AnimationCurve c({{0, 0, 0, 1}, {2, 0, -1, 0}});
    EXPECT_NEAR(c.Evaluate(1), 0.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0), 0, 1e-6f);
    EXPECT_NEAR(c.Evaluate(2), 0, 1e-6f);
    // A line's tangents reproduce the line exactly.
    AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-4f);
    EXPECT_NEAR(line.Evaluate(2.5f), 17.5f, 1e-4f);
}

// The mode is taken from the key at the start of a segment, and at exactly 1.0 the segment that
// begins there already applies.
TEST(AnimationCurve, InterpolationModesPerSegment) {
    AnimationCurve c({{0, 0, 0, 0, KeyInterpolation::Constant},
                      {1, 10, 0, 0, KeyInterpolation::Linear},
                      {2, 20, 0, 0, KeyInterpolation::Smooth},
                      {3, 40}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(1.25f), 12.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.5f), 30);
    // A quarter into the smooth segment the weight is 3 * 0.25² - 2 * 0.25³ = 0.15625, giving
    // 23.125 where a line would give 25.
    EXPECT_NEAR(c.Evaluate(2.25f), 20 + 20 * 0.15625f, 1e-4f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    struct Row {
        WrapMode mode;
        float time, expected;
    };
    // A line from (1, 0) to (3, 2): one unit a second over a span of two.
    for (Row r :
         {Row{WrapMode::Clamp, 5, 2}, Row{WrapMode::Clamp, -4, 0}, Row{WrapMode::Loop, 3.5f, 0.5f},
          Row{WrapMode::Loop, 0.5f, 1.5f}, Row{WrapMode::Loop, 8.25f, 1.25f}, Row{WrapMode::PingPong, 3.5f, 1.5f},
          Row{WrapMode::PingPong, 5.5f, 0.5f}, Row{WrapMode::PingPong, 0.5f, 0.5f}}) {
        // Times are folded relative to the first key. Looping 8.25 gives 7.25 past the start,
        // which leaves 1.25 after three spans of 2. Ping-pong at 3.5 is 2.5 past the start and
        // runs back to 1.5.
        AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);
        c.preWrap = c.postWrap = r.mode;
        EXPECT_NEAR(c.Evaluate(r.time), r.expected, 1e-4f) << int(r.mode) << " at " << r.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_EQ(AnimationCurve::Constant(4).Evaluate(-10), 4);
}

TEST(AnimationCurve, AddKeyKeepsOrder) {
    AnimationCurve c;
    c.AddKey({2, 20, 10, 10, KeyInterpolation::Linear});
    c.AddKey({0, 0, 10, 10, KeyInterpolation::Linear});
    // The new key goes between the two others and its index is returned. It bends the line:
    // without it the curve would give 5 and 15 at the times checked below, not 2.5 and 12.5.
    EXPECT_EQ(c.AddKey({1, 5, 0, 0, KeyInterpolation::Linear}), 1u);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(c.Duration(), 2);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsOutside) {
    Gradient g{{{0.25f, {1, 0, 0, 1}}, {0.75f, {0, 0, 1, 0}}}};
    EXPECT_EQ(g.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(1), (Color{0, 0, 1, 0}));
    // Halfway between the keys at 0.25 and 0.75, and alpha blends along with the colours.
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color{});
}
