/*
 * Checks two kinds of bar: ProgressBar, which resizes a foreground and lets a trail catch up with
 * it, and HPBar, which scales a single sprite. The bars are put together on an inactive object,
 * get their fields written in and are then switched on. The tests change the value, step the world
 * by hand and read back visibility, alpha, width and position.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "battle/unit/HPBar.h"
#include "battle/unit/ProgressBar.h"
#include "engine/render/SpriteRenderer.h"

using namespace unit_test;
using engine::SpriteRenderer;

namespace {

struct BarTest : UnitWorld {
    // The sprites of the latest Make. A second call overwrites them, so checks on the earlier
    // bar's sprites must come before it.
    SpriteRenderer *bg = nullptr, *fg = nullptr, *trail = nullptr;

    SpriteRenderer* Sprite(engine::Object* parent, const char* name, glm::vec2 size) {
        engine::Object* o = world.CreateObject(name);
        o->SetParent(parent, false);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetDrawMode(engine::SpriteDrawMode::Sliced);
        r->SetSize(size);
        r->SetColor({0.2f, 0.8f, 0.3f, 1});
        return r;
    }

    /// A bar 1.1 wide with the default padding: a full foreground is 1 wide.
    ProgressBar* Make(float percent, bool autoHide = true, bool invert = false) {
        engine::Object* o = world.CreateObject("Bar");
        // Kept inactive until every field is set, so that the bar becomes active with its sprites
        // and percent in place.
        o->SetActive(false);
        bg = Sprite(o, "Bg", {1.1f, 0.12f});
        fg = Sprite(o, "Fg", {1.0f, 0.1f});
        trail = Sprite(o, "Trail", {1.0f, 0.1f});
        auto* bar = o->AddComponent<ProgressBar>();
        SetField(bar, "background", engine::Ref<SpriteRenderer>(bg));
        SetField(bar, "foreground", engine::Ref<SpriteRenderer>(fg));
        SetField(bar, "trail", engine::Ref<SpriteRenderer>(trail));
        SetField(bar, "percent", percent);
        SetField(bar, "autoHide", autoHide);
        SetField(bar, "invert", invert);
        o->SetActive(true);
        return bar;
    }
};

}  // namespace

TEST_F(BarTest, HiddenUntilTheValueFirstChangesThenShownAndDimmed) {
    // With auto-hide the sprites are hidden as soon as the bar is active, before any step.
    ProgressBar* bar = Make(1);
    EXPECT_FALSE(fg->GetObject()->ActiveSelf());
    EXPECT_FALSE(bg->GetObject()->ActiveSelf());
    bar->SetPercentShown(1);  // the same value shows nothing
    EXPECT_FALSE(fg->GetObject()->ActiveSelf());

    bar->SetPercentShown(0.5f);
    EXPECT_TRUE(fg->GetObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.9f);
    EXPECT_FLOAT_EQ(fg->GetColor().a, 1);
    EXPECT_FLOAT_EQ(trail->GetColor().a, 1);
    EXPECT_FLOAT_EQ(fg->GetColor().g, 0.8f);  // only the alpha is rewritten

    world.Step(0.6);
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.9f);
    // 1.2 s in all. The bar is then dimmed, not hidden: the trail fades out fully but the
    // foreground object stays active.
    world.Step(0.6);  // the show time of 1 s has passed
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(fg->GetColor().a, 0.7f);
    EXPECT_FLOAT_EQ(trail->GetColor().a, 0);
    EXPECT_TRUE(fg->GetObject()->ActiveSelf());
}

TEST_F(BarTest, TheForegroundFollowsTheValueFromItsAnchoredEnd) {
    ProgressBar* bar = Make(1, false);
    bar->SetPercentShown(0.25f);
    EXPECT_NEAR(fg->Size().x, 0.25f, 1e-5);
    EXPECT_NEAR(fg->Size().y, 0.1f, 1e-6);
    // Grown from the left end: the anchor is there and the sprite, pivoted
    // in its middle, sits half its width to the right.
    EXPECT_NEAR(bar->ForegroundPosition().x, -0.5f, 1e-5);
    // A fill of 0.25 has its middle at -0.5 + 0.125 = -0.375. No step has run, so the trail is
    // still 1 wide and centred on 0.
    EXPECT_NEAR(fg->GetTransform()->LocalPosition().x, -0.5f + 0.125f, 1e-5);
    EXPECT_NEAR(trail->GetTransform()->LocalPosition().x, -0.5f + 0.5f, 1e-5);
    // Without auto-hide the alphas are never touched.
    EXPECT_FLOAT_EQ(bg->GetColor().a, 1);

    ProgressBar* inverted = Make(1, false, true);
    inverted->SetPercentShown(0.5f);
    // An inverted bar is anchored at its right end, so a fill of 0.5 is centred at 0.25.
    EXPECT_NEAR(inverted->ForegroundPosition().x, 0.5f, 1e-5);
    EXPECT_NEAR(fg->GetTransform()->LocalPosition().x, 0.5f - 0.25f, 1e-5);
}

TEST_F(BarTest, TheTrailWaitsThenShrinksToTheForeground) {
    ProgressBar* bar = Make(1);
    bar->SetPercentShown(0.4f);
    // 0.4 s, inside the wait. The three steps further down reach 0.7 s and catch the trail on its
    // way down.
    for (int i = 0; i < 4; ++i) world.Step(0.1);
    EXPECT_NEAR(trail->Size().x, 1, 1e-5);  // still waiting (0.5 s)
    world.Step(0.1);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_LT(trail->Size().x, 1);
    EXPECT_GT(trail->Size().x, 0.6f);
    for (int i = 0; i < 20; ++i) world.Step(0.1);
    // It stops at (or one step past) the foreground and never grows again.
    EXPECT_LE(trail->Size().x, 0.4f + 1e-5);
    // The trail moves in steps and may overshoot the foreground by one, here allowed to be 0.15
    // wide.
    EXPECT_GT(trail->Size().x, 0.4f - 0.15f - 1e-5);
    float w = trail->Size().x;
    // The foreground grows past the trail, which must keep its width.
    bar->SetPercentShown(0.9f);
    for (int i = 0; i < 10; ++i) world.Step(0.1);
    EXPECT_FLOAT_EQ(trail->Size().x, w);
}

TEST_F(BarTest, TheSimpleBarShowsForAMomentAndShrinksToItsLeftEnd) {
    engine::Object* o = world.CreateObject("HpBar");
    o->SetActive(false);
    // 2 wide, so the left end is at -1. At 0.5 the fill is 1 wide and its middle lies at -0.5; at
    // 0.25 it is 0.5 wide, with its middle at -0.75.
    SpriteRenderer* f = Sprite(o, "Fg", {2, 0.1f});
    auto* bar = o->AddComponent<HPBar>();
    SetField(bar, "foreground", engine::Ref<SpriteRenderer>(f));
    o->SetActive(true);
    world.Step(0.05);
    EXPECT_FALSE(o->ActiveSelf());  // hidden on its first frame

    bar->SetPercent(0.5f);
    // HPBar switches its own object on and off, so SetPercent has to work while that object is
    // inactive.
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FLOAT_EQ(f->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(f->GetTransform()->LocalPosition().x, -0.5f);
    world.Step(0.3);
    EXPECT_TRUE(o->ActiveSelf());
    // Now 0.6 s since the change; the bar was still shown at 0.3 s.
    world.Step(0.3);
    EXPECT_FALSE(o->ActiveSelf());
    bar->SetPercent(0.5f);  // the same value does not show it
    EXPECT_FALSE(o->ActiveSelf());
    // Editing the settings applies them without showing the bar.
    SetField(bar, "percent", 0.25f);
    bar->OnValidate();
    EXPECT_FLOAT_EQ(f->GetTransform()->LocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(f->GetTransform()->LocalPosition().x, -0.75f);
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(BarTest, EditingTheSettingsMirrorsAnInvertedBarWithoutHidingIt) {
    ProgressBar* bar = Make(1, true, true);
    // Auto-hide has already hidden the foreground, so it is shown by hand to prove that OnValidate
    // leaves it visible.
    fg->GetObject()->SetActive(true);
    SetField(bar, "percent", 0.5f);
    bar->OnValidate();
    EXPECT_TRUE(fg->FlipX());
    EXPECT_TRUE(trail->FlipX());
    // Only the foreground and the trail are mirrored.
    EXPECT_FALSE(bg->FlipX());
    EXPECT_NEAR(fg->Size().x, 0.5f, 1e-5);
    EXPECT_TRUE(fg->GetObject()->ActiveSelf());
}
