/*
 * Drives buttons, toggles and sliders with scripted pointer input and checks their state, look and
 * reported changes. Positions are canvas units from the centre, with y pointing up. The helpers
 * build a control on the fixture's canvas; a test then taps, drags or calls a setter, and reads
 * the result from the control, its Image or a listener. Focus is shared by all selectable controls
 * through Selectable::Focused(), so giving it to one takes it from another.
 */
#include "UiFixture.h"

#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

struct ControlsTest : UiFixture {
    Button* MakeButton(const char* name, glm::vec2 at) {
        Object* o = Panel(name, canvas, at, {200, 80});
        return o->AddComponent<Button>();
    }
    // Builds the toggle unfinished, so that its mark and group are already in place when
    // FinishBuilding runs on the whole tree. The mark is the Image of a child object, separate
    // from the Image that takes the taps.
    Toggle* MakeToggle(const char* name, glm::vec2 at, ToggleGroup* group = nullptr) {
        Object* o = world.CreateUnbuilt(name, canvas);
        Transform* t = o->GetTransform();
        t->SetIsRect(true);
        t->SetAnchoredPosition(at);
        t->SetSizeDelta({80, 80});
        o->AddComponent<Image>();
        Object* check = world.CreateUnbuilt("Check", o);
        check->GetTransform()->SetIsRect(true);
        auto* mark = check->AddComponent<Image>();
        auto* toggle = o->AddComponent<Toggle>();
        toggle->graphic = mark;
        if (group) toggle->SetGroup(group);
        world.FinishBuilding(o);
        return toggle;
    }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractable) {
    Button* b = MakeButton("Ok", {0, 0});
    int clicks = 0;
    b->onClick.AddListener(b, [&] { ++clicks; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // Two refusals follow: first the button's own flag, then a group on the canvas above it while
    // the button's flag is true again. Neither tap may raise the count from 1.
    b->SetInteractable(false);
    Tap({0, 0});
    b->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    Frames();
    // The button's own flag is true here, so Disabled can come only from the group above.
    EXPECT_EQ(b->CurrentState(), Selectable::State::Disabled);

    group->SetInteractable(true);
    // The button reaches 40 units above its centre, so a release at 200 is well outside it.
    Drag({0, 0}, {0, 200});  // pressed, then dragged away: no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheTintFollowsHoverPressAndDisabled) {
    Button* b = MakeButton("Ok", {0, 0});
    Image* img = b->GetComponent<Image>();
    img->SetColor({0.5f, 1, 1, 1});
    b->SetTargetGraphic(img);
    b->colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    b->colors.disabled = {1, 1, 1, 0.25f};

    Input::Scripted().Press(Px({0, 0}));
    RunScript();
    EXPECT_EQ(b->CurrentState(), Selectable::State::Pressed);
    // Red is 0.5 * 0.5 = 0.25, green and blue are 1 * 0.5 = 0.5, and alpha stays 1.
    EXPECT_EQ(img->GetColor(), (Color{0.25f, 0.5f, 0.5f, 1})) << "the tint multiplies the graphic's own colour";
    Input::Scripted().Release(Px({0, 0}));
    RunScript();
    // The pointer is still over the button after the release, so it goes to Highlighted and not to
    // Normal.
    EXPECT_EQ(b->CurrentState(), Selectable::State::Highlighted);

    b->SetInteractable(false);
    // No frame runs between the setter and this check, so the new tint must be applied at once.
    // Alpha is 1 * 0.25.
    EXPECT_EQ(img->GetColor(), (Color{0.5f, 1, 1, 0.25f}));
    b->SetInteractable(true);
    Input::Scripted().Move(Px({700, 400}));
    RunScript();
    // Back at its starting colour after three tints: each is worked out from the graphic's own
    // colour and not from the last tinted one.
    EXPECT_EQ(img->GetColor(), (Color{0.5f, 1, 1, 1}));
}

TEST_F(ControlsTest, OnlyOneControlHasTheFocusedLook) {
    Button* a = MakeButton("A", {-300, 0});
    Button* b = MakeButton("B", {300, 0});
    Toggle* t = MakeToggle("T", {0, 300});
    Sprite normal, focusedSprite;
    Image* bImage = b->GetComponent<Image>();
    bImage->SetSprite(&normal);
    // B swaps sprites, so gaining and losing the focus can be read from its Image.
    b->transition = Transition::SpriteSwap;
    b->sprites.focused = &focusedSprite;

    a->SetFocused(true);
    EXPECT_TRUE(a->IsFocused());
    EXPECT_EQ(a->CurrentState(), Selectable::State::Focused);
    b->SetFocused(true);
    EXPECT_FALSE(a->IsFocused());
    EXPECT_EQ(a->CurrentState(), Selectable::State::Normal);
    EXPECT_EQ(bImage->GetSprite(), &focusedSprite);
    EXPECT_EQ(Selectable::Focused(), b);

    // Content sets it through the action, like any other.
    ActionCall call;
    call.target = t->GetObject();
    // The object holds a Toggle, yet the call names its base type, Selectable, and still finds the
    // action. The argument is text and is converted to the bool that SetFocused takes.
    call.component = "Selectable";
    call.action = "SetFocused";
    call.argument = "true";
    call.hasArgument = true;
    std::string error;
    ASSERT_TRUE(call.Call({}, error)) << error;
    EXPECT_EQ(Selectable::Focused(), t);
    EXPECT_EQ(bImage->GetSprite(), &normal) << "losing the focus restores the normal sprite";

    t->SetFocused(false);
    // Giving up the focus leaves nobody focused; it does not go back to B, which had it before.
    EXPECT_EQ(Selectable::Focused(), nullptr);
    Object::Destroy(t->GetObject());
    Frames();
}

// A greyed control the keys stand on still shows where they are: its
// greyed-and-focused sprite (the disabled one where it has none), or its
// greyed tint warmed by the focused one; usable again, the focused look.
TEST_F(ControlsTest, AGreyedControlShowsTheFocusOverItsGreyedLook) {
    Button* b = MakeButton("Fight", {0, 0});
    Image* image = b->GetComponent<Image>();
    Sprite normal, disabled, focused, greyedFocus;
    image->SetSprite(&normal);
    b->transition = Transition::SpriteSwap;
    b->sprites.disabled = &disabled;
    b->sprites.focused = &focused;
    b->SetInteractable(false);
    EXPECT_EQ(image->GetSprite(), &disabled);

    b->SetFocused(true);
    EXPECT_EQ(b->CurrentState(), Selectable::State::DisabledFocused);
    EXPECT_EQ(image->GetSprite(), &disabled) << "with no sprite of its own, the greyed look";
    // Setting a sprite field does not by itself redraw the control, so the focus is dropped and
    // taken again to choose the look afresh.
    b->SetFocused(false);
    b->sprites.disabledFocused = &greyedFocus;
    b->SetFocused(true);
    EXPECT_EQ(image->GetSprite(), &greyedFocus);
    // The focus stays on the button while its interactable flag goes on and off, so only the look
    // changes: the focused sprite when usable, the combined one when greyed.
    b->SetInteractable(true);
    EXPECT_EQ(image->GetSprite(), &focused);
    b->SetInteractable(false);
    EXPECT_EQ(image->GetSprite(), &greyedFocus);
    b->SetFocused(false);
    EXPECT_EQ(image->GetSprite(), &disabled) << "the keys gone, only the greyed look";

    Button* tinted = MakeButton("Tinted", {300, 0});
    Image* tintedImage = tinted->GetComponent<Image>();
    tinted->SetTargetGraphic(tintedImage);
    tinted->colors.disabled = {0.5f, 0.5f, 0.5f, 0.5f};
    tinted->colors.focused = {1, 0.5f, 1, 1};
    tinted->SetInteractable(false);
    tinted->SetFocused(true);
    // Greyed tint times focused tint, channel by channel: green is 0.5 * 0.5 = 0.25, and the
    // others are 0.5 * 1 = 0.5.
    EXPECT_EQ(tintedImage->GetColor(), (Color{0.5f, 0.25f, 0.5f, 0.5f}));
    tinted->SetFocused(false);
    EXPECT_EQ(tintedImage->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(ControlsTest, TogglesFlipShowTheirMarkAndAGroupKeepsOneOn) {
    Object* g = world.CreateObject("Tabs", canvas);
    auto* group = g->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    Toggle* b = MakeToggle("B", {0, 0}, group);
    Toggle* solo = MakeToggle("Solo", {300, 0});
    std::vector<std::string> changes;
    // The toggle is captured by value because the loop variable changes, while all three listeners
    // share one list. This records the order of changes across toggles.
    for (Toggle* t : {a, b, solo})
        t->onValueChanged.AddListener([&changes, t](bool on) { changes.push_back(t->Name() + (on ? "+" : "-")); });

    Tap({300, 0});
    EXPECT_TRUE(solo->IsOn());
    EXPECT_TRUE(solo->graphic->Enabled());
    Tap({300, 0});
    EXPECT_FALSE(solo->IsOn());
    EXPECT_FALSE(solo->graphic->Enabled());

    Tap({-200, 0});
    // Switching B on switches A off, and A reports first: "A-" comes before "B+" in the list
    // below.
    Tap({0, 0});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    // B is on already, so this tap changes nothing and leaves no "B-" in the list.
    Tap({0, 0});  // the group keeps one on
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(group->ActiveToggle(), b);
    std::vector<std::string> want = {"Solo+", "Solo-", "A+", "A-", "B+"};
    EXPECT_EQ(changes, want);

    // With this set, the same tap on B that was refused above may switch the last toggle off.
    group->allowSwitchOff = true;
    Tap({0, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

// One press on a 200-unit track whose ends lie 100 units from its centre, and the value it must
// give in a range of 0 to 10. For LeftToRight a press at 50 gives (50 + 100) / 200 = 0.75, so 7.5;
// RightToLeft gives the remaining 0.25, so 2.5. TopToBottom at 22 gives (100 - 22) / 200 = 0.39,
// so 3.9, which whole numbers round to 4.
struct SliderCase {
    SliderDirection direction;
    glm::vec2 press;  // canvas units from the track's centre
    bool whole;
    float want;
};

TEST_F(ControlsTest, ASliderFollowsThePointerInEachDirection) {
    const SliderCase cases[] = {
        {SliderDirection::LeftToRight, {50, 0}, false, 7.5f},
        {SliderDirection::RightToLeft, {50, 0}, false, 2.5f},
        {SliderDirection::BottomToTop, {0, -100}, false, 0.0f},  // past the end: clamped
        {SliderDirection::TopToBottom, {0, 22}, true, 4.0f},     // 0.39 of the way down, snapped
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(int(c.direction));
        Object* o = Rect("Slider", canvas, {0, 0}, {200, 200});
        o->AddComponent<Image>();
        Object* track = Rect("Track", o, {0, 0}, {200, 200});
        Object* fill = Rect("Fill", track, {0, 0}, {0, 0});
        auto* s = o->AddComponent<Slider>();
        s->minValue = 0;
        s->maxValue = 10;
        s->wholeNumbers = c.whole;
        s->direction = c.direction;
        s->fillRect = fill->GetTransform();
        // A value outside the range, so a listener that did not run cannot pass for one that
        // reported a real value.
        float reported = -1;
        s->onValueChanged.AddListener([&](float v) { reported = v; });
        Tap(c.press);
        EXPECT_NEAR(s->Value(), c.want, 1e-4);
        // A press that gives 0 may leave the value as it was, and then no change is reported, so
        // the listener is not checked.
        if (c.want != 0) {
            EXPECT_NEAR(reported, c.want, 1e-4);
        }
        float n = s->NormalizedValue();
        bool vertical = c.direction == SliderDirection::BottomToTop || c.direction == SliderDirection::TopToBottom;
        bool reversed = c.direction == SliderDirection::RightToLeft || c.direction == SliderDirection::TopToBottom;
        glm::vec2 lo = fill->GetTransform()->AnchorMin(), hi = fill->GetTransform()->AnchorMax();
        int axis = vertical ? 1 : 0;
        // A reversed slider fills from the far end, so its lower anchor moves and the upper one
        // does not. RightToLeft at 2.5 has n = 0.25 and a lower anchor of 0.75, and 1 - 0.75 gives
        // n back.
        EXPECT_NEAR(reversed ? 1 - lo[axis] : hi[axis], n, 1e-4);
        // The next case taps the same spot, so this slider must be gone by then.
        Object::Destroy(o);
        Frames();
    }
}

TEST_F(ControlsTest, DraggingASliderMovesItsValueAndHandle) {
    Object* o = Panel("Volume", canvas, {0, 0}, {400, 40});
    Object* area = Rect("HandleArea", o, {0, 0}, {400, 40});
    // Anchors at both corners with no extra size make the area exactly as large as the slider, 400
    // units wide, so the handle's anchor is a fraction of that width.
    area->GetTransform()->SetAnchors({0, 0}, {1, 1});
    area->GetTransform()->SetSizeDelta({0, 0});
    Object* handle = Rect("Handle", area, {0, 0}, {20, 40});
    auto* s = o->AddComponent<Slider>();
    s->handleRect = handle->GetTransform();
    s->SetValue(0.5f);
    EXPECT_EQ(handle->GetTransform()->AnchorMin().x, 0.5f);

    Drag({0, 0}, {100, 0}, 5);
    // The drag starts on the handle at 0.5 and moves 100 of 400 units, which adds 0.25.
    EXPECT_NEAR(s->Value(), 0.75f, 1e-4);
    EXPECT_NEAR(handle->GetTransform()->AnchorMax().x, 0.75f, 1e-4);
    s->SetValue(5);
    EXPECT_EQ(s->Value(), 1.0f) << "values stay within the range";
}

}  // namespace
