#include "NavFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "foundation/tutorial/TriggerButton.h"
#include "foundation/tutorial/TutorialGate.h"
#include "navigation/DpadDock.h"
#include "navigation/DpadItem_Button.h"
#include "navigation/RequestFocus.h"

namespace navtest {
namespace {

struct FocusItemTest : NavFixture {
    BackListener* back = nullptr;

    void SetUp() override {
        NavFixture::SetUp();
        back = MakeControlledScene();
    }
    /// A rect under the canvas at canvas units `at`, of `size`.
    Object* Rect(const char* name, Object* parent, glm::vec2 at, glm::vec2 size, bool built = true) {
        Object* o = built ? world->CreateObject(name, parent) : world->CreateUnbuilt(name, parent);
        engine::Transform* t = o->GetTransform();
        t->SetIsRect(true);
        t->SetAnchoredPosition(at);
        t->SetSizeDelta(size);
        return o;
    }
    /// A world object at (4, 2) with a focus item two units by one.
    DpadItem* Tower() {
        Object* o = world->CreateUnbuilt("Tower");
        o->GetTransform()->SetPosition({4, 2, 0});
        auto* item = o->AddComponent<DpadItem>();
        SetField(item, "size", glm::vec2(2, 1));
        world->FinishBuilding(o);
        return item;
    }
};

TEST_F(FocusItemTest, ARectItemIsPlacedByItsCentreWhateverItsPivot) {
    Object* o = Rect("Card", canvas, {300, -100}, {200, 100}, false);
    o->GetTransform()->SetPivot({0, 0});
    auto* item = o->AddComponent<DpadRectItem>();
    world->FinishBuilding(o);
    Frames(2);
    EXPECT_TRUE(item->IsRectItem());
    EXPECT_FALSE(item->IsOverlay());
    EXPECT_EQ(item->Layer(), root);
    // The pivot sits at (3, -1) in the world; the centre is half the size (2 x 1) away.
    EXPECT_NEAR(item->ManagedPosition().x, 4, 1e-4);
    EXPECT_NEAR(item->ManagedPosition().y, -0.5, 1e-4);
    // Given no size, it took its rectangle's, in world units.
    EXPECT_NEAR(item->Size().x, 2, 1e-5);
    EXPECT_NEAR(item->Size().y, 1, 1e-5);
    o->GetTransform()->SetSizeDelta({50, 400});
    item->OnReset();
    EXPECT_NEAR(item->Size().x, 0.5f, 1e-5);
    EXPECT_NEAR(item->Size().y, 4, 1e-5);
}

TEST_F(FocusItemTest, OnlyAMovementOfAtLeastATenThousandthIsNoticed) {
    Object* o = world->CreateObject("Thing");
    o->GetTransform()->SetPosition({1, 1, 0});
    auto* item = o->AddComponent<DpadItem>();
    Frames(3);
    ASSERT_FALSE(item->IsDirty());
    o->GetTransform()->SetPosition({1.000005f, 1, 0});
    Frames();
    EXPECT_FALSE(item->IsDirty());
    o->GetTransform()->SetPosition({1.00002f, 1, 0});
    Frames();
    EXPECT_TRUE(item->IsDirty());
}

TEST_F(FocusItemTest, AButtonItemClicksOnEnterUnlessItCannotBeUsed) {
    Object* o = Rect("Ok", canvas, {0, 0}, {200, 100}, false);
    auto* button = o->AddComponent<engine::Button>();
    o->AddComponent<DpadItem_Button>();
    world->FinishBuilding(o);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(3);
    Press(Key::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(back->heard.empty());
    button->SetInteractable(false);
    Press(Key::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Enter});
}

TEST_F(FocusItemTest, AButtonItemWithoutAButtonSaysSoAndIgnoresEnter) {
    std::vector<std::string> lines;
    int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view, std::string_view text) {
        if (level == engine::LogLevel::Error) lines.emplace_back(text);
    });
    Rect("Bare", canvas, {0, 0}, {100, 100})->AddComponent<DpadItem_Button>();
    engine::log::RemoveSink(sink);
    EXPECT_EQ(lines, std::vector<std::string>{"Require button: Bare"});
    Frames(3);
    Press(Key::Enter);
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Enter});
}

// The focused look of the engine's controls follows the remote when the
// item's focus state is bound to the control's SetFocused.
TEST_F(FocusItemTest, TheFocusStateDrivesAControlsFocusedLook) {
    auto make = [&](const char* name, float x) {
        Object* o = Rect(name, canvas, {x, 0}, {200, 100}, false);
        auto* button = o->AddComponent<engine::Button>();
        auto* item = o->AddComponent<DpadItem_Button>();
        engine::ActionCall call;
        call.target = o;
        call.component = "Button";
        call.action = "SetFocused";
        item->onFocusChanged.calls.push_back(call);
        world->FinishBuilding(o);
        return button;
    };
    engine::Button* left = make("Left", -1500);
    engine::Button* right = make("Right", 0);
    left->GetObject()->AddComponent<RequestFocus>();
    Frames(4);
    EXPECT_EQ(engine::Selectable::Focused(), left);
    Press(Key::Right);
    EXPECT_EQ(engine::Selectable::Focused(), right);
    EXPECT_FALSE(left->IsFocused());
}

// A tap on a button that a tap marks as chosen takes the remote's focus to
// it, so that the pointer and the remote never mark two controls; but not a
// press the tutorial's gate refuses, not in a layer without the keys, which
// shows no focus, and not on a plain button.
TEST_F(FocusItemTest, ATapBringsTheFocusWhereTheLayerHoldsTheKeysAndTheGateAllows) {
    using Qirv::Tutorial::TutorialGate;
    auto make = [&](const char* name, glm::vec2 at, bool follows = true) {
        Object* o = Rect(name, canvas, at, {200, 100}, false);
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>();
        o->AddComponent<Qirv::Tutorial::TriggerButton>();
        auto* item = o->AddComponent<DpadItem_Button>();
        item->followTaps = follows;
        world->FinishBuilding(o);
        return item;
    };
    auto tap = [&](DpadItem* item) {
        glm::vec2 at;
        ASSERT_TRUE(engine::EventSystem::ScreenCenter(item->GetObject(), at));
        engine::Input::Scripted().Tap(at);
        Frames(4);
    };
    DpadItem* a = make("A", {-600, 0});
    DpadItem* b = make("B", {600, 0});
    DpadItem* plain = make("Plain", {-600, 300}, false);
    a->GetObject()->AddComponent<RequestFocus>();
    Frames(4);
    ASSERT_EQ(root->CurrentItem(), a);
    tap(plain);
    EXPECT_EQ(root->CurrentItem(), a) << "a plain button took the focus";

    Object* overlay = world->CreateObject("Overlay");
    TutorialGate::SetOverlay(overlay);
    TutorialGate::WaitForButtonTouch("Elsewhere", {});
    tap(b);
    EXPECT_EQ(root->CurrentItem(), a) << "a refused press moved the focus";
    TutorialGate::Reset();

    tap(b);
    EXPECT_EQ(root->CurrentItem(), b);
    Press(Key::Left);
    EXPECT_EQ(root->CurrentItem(), a) << "the keys go on from the tapped button";

    Object* popup = world->CreateUnbuilt("Popup");
    popup->AddComponent<DpadLayer_Horizontal>();
    world->CreateObject("OnPopup", popup)->AddComponent<DpadItem>();
    world->FinishBuilding(popup);
    Frames(4);
    ASSERT_NE(manager->Current(), root);
    tap(b);
    EXPECT_EQ(root->CurrentItem(), a);
}

// The arrows land only where the focus can be seen: an item a screen in
// front switched off and one on a hidden object are passed over, even when
// the switched-off one had the focus last (the menu button that opened the
// screen).
TEST_F(FocusItemTest, TheArrowsPassOverItemsSwitchedOffOrHidden) {
    auto make = [&](const char* name, float x) {
        Object* o = Rect(name, canvas, {x, 0}, {200, 100}, false);
        o->AddComponent<engine::Button>();
        auto* item = o->AddComponent<DpadItem_Button>();
        world->FinishBuilding(o);
        return item;
    };
    DpadItem* start = make("Start", -1200);
    DpadItem* held = make("Held", -600);
    DpadItem* hidden = make("Hidden", 0);
    DpadItem* live = make("Live", 1200);
    Frames(4);
    root->FocusItem(held);
    Frames();
    held->SetEnabled(false);
    hidden->GetObject()->SetActive(false);
    root->FocusItem(start);
    Frames();
    Press(Key::Right);
    EXPECT_EQ(root->CurrentItem(), live);
    Press(Key::Left);
    EXPECT_EQ(root->CurrentItem(), start);
    // Let back in, the held item takes the focus again.
    held->SetEnabled(true);
    Press(Key::Right);
    EXPECT_EQ(root->CurrentItem(), held);
}

struct DockTest : FocusItemTest {
    DpadDock* dock = nullptr;
    Object* pile = nullptr;
    std::vector<std::string> changed, selected;

    void MakeDock(int entries) {
        Object* o = Rect("Dock", canvas, {200, 0}, {100, 100}, false);
        pile = world->CreateObject("Pile", o);
        for (int i = 0; i < entries; ++i) world->CreateObject("Entry" + std::to_string(i), pile);
        dock = o->AddComponent<DpadDock>();
        SetRef(dock, "container", pile);
        SetField(dock, "itemOffset", glm::vec2(0, 50));
        world->FinishBuilding(o);
        dock->OnItemChanged().AddListener([&](engine::Ref<Object> e) { changed.push_back(e->Name()); });
        dock->OnItemSelected().AddListener([&](engine::Ref<Object> e) { selected.push_back(e->Name()); });
        Frames(3);
    }
};

TEST_F(DockTest, AnOpenDockWrapsThroughItsEntriesAndEnterPicksOne) {
    MakeDock(3);
    EXPECT_FALSE(pile->ActiveSelf());  // closed
    Press(Key::Enter);
    ASSERT_EQ(manager->Current(), dock);
    EXPECT_TRUE(pile->ActiveSelf());
    EXPECT_EQ(dock->CurrentIndex(), 2);
    // The last entry lies on the dock, the first two steps above it.
    EXPECT_NEAR(pile->Child(2)->GetTransform()->Position().y, 0, 1e-4);
    EXPECT_NEAR(pile->Child(0)->GetTransform()->Position().y, 1, 1e-4);
    Press(Key::Down);  // from the last entry to the first
    Press(Key::Up);    // and back round
    Press(Key::Up);
    EXPECT_EQ(changed, (std::vector<std::string>{"Entry0", "Entry2", "Entry1"}));
    // The current entry is drawn on top, and the frame moves onto it.
    EXPECT_EQ(pile->Child(2)->Name(), "Entry1");
    EXPECT_NEAR(indicator->GetTransform()->LocalPosition().y, pile->Child(2)->GetTransform()->Position().y * 100, 1e-2);
    Press(Key::Enter);
    EXPECT_EQ(selected, std::vector<std::string>{"Entry1"});
    EXPECT_EQ(manager->Current(), root);
    EXPECT_FALSE(pile->ActiveSelf());
    EXPECT_TRUE(back->heard.empty());
}

TEST_F(DockTest, SidewaysWithNothingBesideLeavesTheDockOpenAndTheKeyUnused) {
    MakeDock(2);
    Press(Key::Enter);
    Press(Key::Left);
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Left});
    EXPECT_EQ(manager->Current(), dock);
    EXPECT_TRUE(pile->ActiveSelf());
    Press(Key::Escape);  // Return closes it and is used up
    EXPECT_EQ(manager->Current(), root);
    EXPECT_EQ(back->backs, 0);
}

TEST_F(DockTest, AnEmptyDockOpensAndClosesWithoutAChoice) {
    MakeDock(0);
    Press(Key::Enter);
    ASSERT_EQ(manager->Current(), dock);
    Press(Key::Up);
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(manager->Current(), root);
}

TEST_F(DockTest, EntriesDestroyedWhileOpenDropOutOfTheWalk) {
    MakeDock(3);
    Press(Key::Enter);
    Object::Destroy(pile->Child(0));
    Object::Destroy(pile->Child(1));
    Frames();
    Press(Key::Up);
    Press(Key::Enter);
    EXPECT_EQ(changed, std::vector<std::string>{"Entry2"});
    EXPECT_EQ(selected, std::vector<std::string>{"Entry2"});
}

// ---- the focus frame

TEST_F(FocusItemTest, TheFrameTakesARectItemsSizeAndCentre) {
    Object* o = Rect("Card", canvas, {300, -100}, {200, 100}, false);
    auto* item = o->AddComponent<DpadRectItem>();
    SetField(item, "size", glm::vec2(2, 1));
    world->FinishBuilding(o);
    Frames(3);
    ASSERT_EQ(root->CurrentItem(), item);
    engine::Transform* frame = indicator->GetTransform();
    EXPECT_EQ(frame->SizeDelta(), glm::vec2(200, 100));
    EXPECT_NEAR(frame->LocalPosition().x, 300, 1e-2);
    EXPECT_NEAR(frame->LocalPosition().y, -100, 1e-2);
}

// A control that moves under a pop-up (its screen laid out again for
// another language, say) leaves the frame on the pop-up's focused item;
// once the pop-up has gone the frame comes back to the control where it
// now stands.
TEST_F(FocusItemTest, AControlMovingUnderAPopUpLeavesTheFrameOnThePopUp) {
    Object* o = Rect("Language", canvas, {300, -100}, {200, 100}, false);
    auto* below = o->AddComponent<DpadRectItem>();
    world->FinishBuilding(o);
    Frames(3);
    ASSERT_EQ(root->CurrentItem(), below);
    Object* popup = world->CreateUnbuilt("Popup", canvas);
    popup->AddComponent<DpadLayer_Horizontal>();
    Object* choice = Rect("Choice", popup, {0, 200}, {320, 64}, false);
    auto* above = choice->AddComponent<DpadRectItem>();
    world->FinishBuilding(popup);
    Frames(4);
    ASSERT_NE(manager->Current(), root);
    engine::Transform* frame = indicator->GetTransform();
    ASSERT_NEAR(frame->LocalPosition().y, 200, 1e-2);
    (void)above;
    o->GetTransform()->SetAnchoredPosition({-300, -100});
    Frames(3);
    EXPECT_EQ(frame->SizeDelta(), glm::vec2(320, 64)) << "the frame went to the control under the pop-up";
    EXPECT_NEAR(frame->LocalPosition().x, 0, 1e-2);
    EXPECT_NEAR(frame->LocalPosition().y, 200, 1e-2);
    Object::Destroy(popup);
    Frames(4);
    ASSERT_EQ(manager->Current(), root);
    EXPECT_EQ(frame->SizeDelta(), glm::vec2(200, 100));
    EXPECT_NEAR(frame->LocalPosition().x, -300, 1e-2);
    EXPECT_NEAR(frame->LocalPosition().y, -100, 1e-2);
}

TEST_F(FocusItemTest, AWorldItemsFrameShrinksAsTheCameraZoomsOut) {
    auto* camera = world->CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10.8f);  // twice the preferred size
    DpadItem* item = Tower();
    Frames(3);
    EXPECT_FLOAT_EQ(item->CameraRatio(), 2);
    engine::Transform* frame = indicator->GetTransform();
    EXPECT_EQ(frame->SizeDelta(), glm::vec2(100, 50));
    // A canvas unit is now two hundredths of a world unit.
    EXPECT_NEAR(frame->LocalPosition().x, 200, 1e-2);
    EXPECT_NEAR(frame->LocalPosition().y, 100, 1e-2);
}

TEST_F(FocusItemTest, OnASquarerWindowAWorldItemsFrameKeepsItsWorldSize) {
    // At 4:3 the canvas is taller than at 16:9, so a world unit spans more canvas units.
    engine::Screen::SetSize(1024, 768);
    auto* camera = world->CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(8.1f);
    Frames();
    DpadItem* item = Tower();
    Frames(3);
    ASSERT_EQ(root->CurrentItem(), item);
    glm::vec3 c[4];
    indicator->GetTransform()->WorldCorners(c);
    EXPECT_NEAR(c[2].x - c[0].x, 2, 1e-3);
    EXPECT_NEAR(c[2].y - c[0].y, 1, 1e-3);
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 4, 1e-3);
    EXPECT_NEAR((c[0].y + c[2].y) / 2, 2, 1e-3);
}

TEST_F(FocusItemTest, TheFrameFoldsAwayWhileItsItemIsShrunkToNothing) {
    // A result's buttons wait at scale nought until the window has shown its
    // stars; the focus lands on one meanwhile, and no frame may ring the gap.
    Object* row = Rect("Buttons", canvas, {0, 0}, {400, 200});
    row->GetTransform()->SetLocalScale({0, 0, 1});
    Object* o = Rect("Return", row, {0, 0}, {200, 100}, false);
    auto* item = o->AddComponent<DpadRectItem>();
    world->FinishBuilding(o);
    Frames(3);
    ASSERT_EQ(root->CurrentItem(), item);
    EXPECT_EQ(indicator->GetTransform()->SizeDelta(), glm::vec2(200, 100));
    EXPECT_EQ(indicator->GetTransform()->LocalScale(), glm::vec3(0, 0, 1));
    row->GetTransform()->SetLocalScale({1, 1, 1});
    Frames();
    EXPECT_EQ(indicator->GetTransform()->LocalScale(), glm::vec3(1, 1, 1));
}

TEST_F(FocusItemTest, TheFrameHidesForGoodOnceTheWalkthroughIsPlayed) {
    Frames(2);
    EXPECT_TRUE(indicator->GetObject()->ActiveSelf());
    prefs->SetInt(DpadIndicator::kTutorialPlayedKey, 0);
    Frames(2);
    EXPECT_TRUE(indicator->GetObject()->ActiveSelf());
    prefs->SetInt(DpadIndicator::kTutorialPlayedKey, 1);
    Frames();
    EXPECT_FALSE(indicator->GetObject()->ActiveSelf());
    // Focus goes on unseen: showing still sizes the hidden frame.
    Object* o = Rect("Card", canvas, {0, 0}, {100, 100}, false);
    SetField(o->AddComponent<DpadRectItem>(), "size", glm::vec2(3, 1));
    world->FinishBuilding(o);
    Frames(3);
    EXPECT_EQ(indicator->GetTransform()->SizeDelta(), glm::vec2(300, 100));
}

TEST_F(FocusItemTest, TheArrowsShowTheModesPairs) {
    Object* vertical = world->CreateObject("UpDown", indicator->GetObject());
    Object* horizontal = world->CreateObject("LeftRight", indicator->GetObject());
    SetRef(indicator, "vertical", vertical);
    SetRef(indicator, "horizontal", horizontal);
    struct Case {
        DirectionMode mode;
        bool v, h;
    };
    for (Case c : {Case{DirectionMode::Vertical, true, false}, Case{DirectionMode::Horizontal, false, true},
                   Case{DirectionMode::Both, true, true}, Case{DirectionMode::None, false, false},
                   Case{DirectionMode(7), false, false}}) {
        indicator->SetSelectionMode(c.mode);
        EXPECT_EQ(vertical->ActiveSelf(), c.v) << int(c.mode);
        EXPECT_EQ(horizontal->ActiveSelf(), c.h) << int(c.mode);
    }
}

}  // namespace
}  // namespace navtest
