/*
 * Ticks progress bars by hand and checks their two layers: a foreground that reaches a new value
 * fast, and a midground that trails behind to make the change visible. SetPercent gives the
 * target, and each Tick moves both layers towards it and may raise begin and end events. The
 * sliced bar draws by resizing its layers, the filled one by setting image fill amounts, and the
 * plain base draws nothing. Tween replays are counted through a static hook that is reset after
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestKit.h"
#include "foundation/ui/FilledProgressBarUI.h"
#include "foundation/ui/SlicedProgressBarUI.h"
#include "foundation/ui/UiHooks.h"

using namespace Qirv;
using engine::Object;

namespace {

struct Bar : uikit::WorldTest {
    SlicedProgressBarUI* bar = nullptr;
    engine::Transform *fg = nullptr, *mg = nullptr;
    std::vector<std::string> events;
    int replays = 0;

    void SetUp() override {
        WorldTest::SetUp();
        UI::UiHooks::replayTween = [this](Object* o) {
            // Only replays on the foreground are counted, whatever other objects the hook is
            // called for.
            if (o->Name() == "Fore") ++replays;
            return true;
        };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it must be cleared before the fixture goes
        // away.
        UI::UiHooks::Reset();
        WorldTest::TearDown();
    }

    // Fields and callbacks are set before the bar is finished, and the zero-length step then runs
    // its start. The midground tolerance of 1 used by default here makes that layer jump, so tests
    // that watch it ease pass 0.004.
    void Build(float midTolerance = 1, bool autoLerp = true, bool invert = false) {
        Object* root = Rect("Bar", nullptr, {0, 0}, {400, 40});
        Object* m = Rect("Mid", root, {0, 0}, {10, 30});
        Object* f = Rect("Fore", root, {0, 0}, {10, 30});
        // With the pivot on the left, the anchored x is the left edge, measured from the middle of
        // the bar: -200 for a width of 400.
        for (Object* layer : {m, f}) layer->GetTransform()->SetPivot({0, 0.5f});
        bar = root->AddComponent<SlicedProgressBarUI>();
        uikit::SetRef(bar, "foreground", f->GetTransform());
        uikit::SetRef(bar, "midground", m->GetTransform());
        bar->_midGroundLerpTolerance = midTolerance;
        bar->_midGroundAutoLerp = autoLerp;
        bar->_invert = invert;
        // Values are logged as whole percent with the rest cut off, so 0.5 becomes 50.
        bar->SetOnForegroungBegin([this](float v) { events.push_back("fgBegin " + std::to_string(int(v * 100))); });
        bar->SetOnForegroungEnd([this](float v) { events.push_back("fgEnd " + std::to_string(int(v * 100))); });
        bar->SetOnMidgroungBegin([this](float) { events.push_back("mgBegin"); });
        bar->SetOnMidgroungEnd([this](float) { events.push_back("mgEnd"); });
        world.FinishBuilding(root);
        world.Step(0);  // Start
        fg = f->GetTransform();
        mg = m->GetTransform();
    }
};

TEST_F(Bar, StepsSnapWithinToleranceAndNeverPassTheTarget) {
    // The gap of 0.002 is within the tolerance of 0.004, so the value goes straight to the target.
    EXPECT_FLOAT_EQ(ProgressBarUI::LerpDown(1, 0.998f, 0.5f, 0.004f), 0.998f);
    // The step is the gap times the factor: 0.5 * 0.1 = 0.05 off the start of 1.
    EXPECT_FLOAT_EQ(ProgressBarUI::LerpDown(1, 0.5f, 0.1f, 0.004f), 0.95f);
    EXPECT_FLOAT_EQ(ProgressBarUI::LerpDown(1, 0.5f, 0.001f, 0.004f), 0.996f);  // at least the tolerance
    EXPECT_FLOAT_EQ(ProgressBarUI::LerpDown(1, 0.5f, 3, 0.004f), 0.5f);         // clamped
    EXPECT_FLOAT_EQ(ProgressBarUI::LerpUp(0, 0.5f, 0.1f, 0.004f), 0.05f);
    EXPECT_FLOAT_EQ(ProgressBarUI::LerpUp(0, 0.5f, 2, 0.004f), 0.5f);
}

TEST_F(Bar, ADropShowsTheLossInTheMidgroundThenShrinksIt) {
    Build(0.004f);
    EXPECT_FLOAT_EQ(fg->Size().x, 400);
    bar->SetPercent(0.5f);
    EXPECT_EQ(replays, 1);
    // At 35 a second, a thirtieth of a second gives a factor of about 1.17, which is clamped to 1
    // and closes the whole gap.
    bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->ForePercent(), 0.5f);  // 35 a second: there in one frame
    EXPECT_GT(bar->MidPercent(), 0.5f);
    EXPECT_FLOAT_EQ(fg->Size().x, 200);
    EXPECT_FLOAT_EQ(fg->AnchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(mg->Size().x, 400 * bar->MidPercent());
    int frames = 1;
    // The limit of 300 frames keeps a midground that never arrives from hanging the test.
    while (bar->MidPercent() > 0.5f && frames < 300) {
        bar->Tick(1.f / 30);
        ++frames;
    }
    EXPECT_GT(frames, 10);
    EXPECT_FLOAT_EQ(bar->OldPercent(), 0.5f);
    // One more tick, so that an end event raised in the frame after arrival is counted as well.
    bar->Tick(1.f / 30);
    EXPECT_EQ(events, (std::vector<std::string>{"fgBegin 50", "mgBegin", "fgEnd 50", "mgEnd"}));
}

TEST_F(Bar, TheDefaultMidgroundToleranceSnapsInOneFrame) {
    Build();
    // The gap of 0.8 is smaller than the tolerance of 1, so the midground does not ease at all.
    bar->SetPercent(0.2f);
    bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->MidPercent(), 0.2f);
}

TEST_F(Bar, RisesRestartFromTheLastSettledValueAndRaiseNothing) {
    Build(0.004f);
    // This changes what is shown but not the settled value, which is still 1. The next target of
    // 0.6 is compared with that 1.
    bar->SetProgressWithoutAnim(0.2f);
    EXPECT_FLOAT_EQ(bar->OldPercent(), 1);
    // Below the old settled value counts as a drop, even above the value shown.
    bar->SetPercent(0.6f);
    EXPECT_EQ(replays, 1);
    EXPECT_FLOAT_EQ(bar->OldPercent(), 0.2f);  // the mid-ground showed less: it counts as settled there
    EXPECT_FLOAT_EQ(bar->ForePercent(), 0.2f);
    for (int i = 0; i < 200; ++i) bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->OldPercent(), 0.6f);
    // The drop above raised events of its own. They are cleared so that the check further down
    // sees only those of the rises.
    events.clear();
    bar->SetPercent(0.9f);
    bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->ForePercent(), 0.9f);
    // The foreground arrives in one frame on a rise too, while the midground is still on its way.
    EXPECT_LT(bar->MidPercent(), 0.9f);
    bar->SetPercent(0.95f);  // while still rising: both restart from 0.6
    EXPECT_FLOAT_EQ(bar->ForePercent(), 0.6f);
    EXPECT_FLOAT_EQ(bar->MidPercent(), 0.6f);
    for (int i = 0; i < 200; ++i) bar->Tick(1.f / 30);
    EXPECT_TRUE(events.empty());
    bar->SetPercent(0.95f);  // the settled value again: no replay
    EXPECT_EQ(replays, 1);
}

TEST_F(Bar, AHeldMidgroundMovesOnlyWhenReleasedAndHoldsAgainAfter) {
    Build(0.004f, false);
    bar->SetPercent(0.5f);
    // Two seconds of ticks would be enough for a free midground to move, but this one stays at 1.
    for (int i = 0; i < 60; ++i) bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->MidPercent(), 1);
    // The release lasts until the midground has settled. The drop to 0.2 afterwards finds it held
    // again, at 0.5.
    bar->ManualLearpMidground();
    for (int i = 0; i < 200; ++i) bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->MidPercent(), 0.5f);
    bar->SetPercent(0.2f);
    for (int i = 0; i < 60; ++i) bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->MidPercent(), 0.5f);
}

TEST_F(Bar, AnInvertedBarKeepsItsRightEnd) {
    Build(1, true, true);
    // A quarter of the width of 400 is 100.
    bar->SetProgressWithoutAnim(0.25f);
    EXPECT_FLOAT_EQ(fg->Size().x, 100);
    EXPECT_FLOAT_EQ(fg->AnchoredPosition().x, 100);  // left edge at 100: right end at the bar's 200
}

TEST_F(Bar, WithoutATweenOrATextNothingBreaks) {
    // Clears the hook from the set-up, so SetPercent has no tween to replay. The bar has no text
    // object assigned either.
    UI::UiHooks::Reset();
    Build();
    bar->SetText("12/40");
    bar->SetPercent(0.3f);
    bar->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(bar->ForePercent(), 0.3f);
}

TEST_F(Bar, FilledBarsFillTheirImagesFromTheRightEnd) {
    // Builds its own objects rather than calling Build, so bar, fg and mg stay null in this test.
    Object* root = Rect("Bar", nullptr, {0, 0}, {400, 40});
    Object* m = Rect("Mid", root, {0, 0}, {400, 40});
    Object* f = Rect("Fore", root, {0, 0}, {400, 40});
    auto* mi = m->AddComponent<engine::Image>();
    auto* fi = f->AddComponent<engine::Image>();
    auto* filled = root->AddComponent<FilledProgressBarUI>();
    uikit::SetRef(filled, "foreground", f->GetTransform());
    uikit::SetRef(filled, "midground", m->GetTransform());
    filled->_invert = true;
    world.FinishBuilding(root);
    filled->SetProgressWithoutAnim(0.4f);
    // Inverting changes the end from which the image fills, not the amount: 0.4 stays 0.4.
    EXPECT_FLOAT_EQ(fi->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(mi->FillAmount(), 0.4f);
    EXPECT_EQ(fi->FillOrigin(), 1);
}

}  // namespace

namespace {

TEST_F(Bar, AResizedBarIsMeasuredAgainWhenValidated) {
    Build();
    bar->SetProgressWithoutAnim(0.5f);
    bar->GetTransform()->SetSizeDelta({800, 40});
    // The new width is taken up here. Half of 800 is 400, and the left edge of the bar is now at
    // -400.
    bar->Validate();
    EXPECT_FLOAT_EQ(fg->Size().x, 400);  // half of the new width
    EXPECT_FLOAT_EQ(fg->AnchoredPosition().x, -400);
}

}  // namespace

namespace {

TEST_F(Bar, AFilledBarFillsTheImagesItFindsWhenValidatedAfterALayerSwap) {
    Object* root = Rect("Bar", nullptr, {0, 0}, {400, 40});
    Object* m = Rect("Mid", root, {0, 0}, {400, 40});
    Object* f = Rect("Fore", root, {0, 0}, {400, 40});
    m->AddComponent<engine::Image>();
    auto* oldFore = f->AddComponent<engine::Image>();
    auto* filled = root->AddComponent<FilledProgressBarUI>();
    uikit::SetRef(filled, "foreground", f->GetTransform());
    uikit::SetRef(filled, "midground", m->GetTransform());
    world.FinishBuilding(root);

    // The designer points the foreground at another image.
    Object* f2 = Rect("Fore2", root, {0, 0}, {400, 40});
    auto* newFore = f2->AddComponent<engine::Image>();
    world.FinishBuilding(f2);
    uikit::SetRef(filled, "foreground", f2->GetTransform());
    filled->SetProgressWithoutAnim(0.6f);
    EXPECT_FLOAT_EQ(oldFore->FillAmount(), 0.6f);  // still the image found on waking
    // The new image has not been touched yet and is still full.
    EXPECT_FLOAT_EQ(newFore->FillAmount(), 1.f);

    // Validating looks up the layer images again. From here on the new image follows the bar, and
    // the old one keeps its last amount of 0.6.
    filled->Validate();
    filled->SetProgressWithoutAnim(0.25f);
    EXPECT_FLOAT_EQ(newFore->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(oldFore->FillAmount(), 0.6f);
}

TEST_F(Bar, APlainBarEasesAndRaisesItsEventsWithoutDrawingAnything) {
    Object* root = Rect("Bar", nullptr, {0, 0}, {400, 40});
    Object* m = Rect("Mid", root, {0, 0}, {400, 40});
    Object* f = Rect("Fore", root, {0, 0}, {400, 40});
    auto* plain = root->AddComponent<ProgressBarUI>();
    uikit::SetRef(plain, "foreground", f->GetTransform());
    uikit::SetRef(plain, "midground", m->GetTransform());
    std::vector<float> begun;
    plain->SetOnForegroungBegin([&](float v) { begun.push_back(v); });
    world.FinishBuilding(root);
    world.Step(0);
    plain->SetPercent(0.5f);
    // Sixty ticks make two seconds, time enough for both layers to arrive. The begin event still
    // comes only once for the whole drop.
    for (int i = 0; i < 60; ++i) plain->Tick(1.f / 30);
    EXPECT_FLOAT_EQ(plain->ForePercent(), 0.5f);
    EXPECT_FLOAT_EQ(plain->MidPercent(), 0.5f);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_LT(begun[0], 1.f);
    // Neither layer was resized or moved by the easing.
    EXPECT_FLOAT_EQ(f->GetTransform()->Size().x, 400);
    EXPECT_FLOAT_EQ(m->GetTransform()->Size().x, 400);
    EXPECT_FLOAT_EQ(f->GetTransform()->AnchoredPosition().x, 0);
}

}  // namespace
