/*
 * Covers the items that take keys for themselves once entered, maps and numeric steppers, and then
 * toggles, scrolling viewports and clip rects. Each test builds its object, lets a few frames pass
 * so that focus settles, presses keys, and reads the result from the item's events, the root
 * layer's current item and the manager's current node. Keys that nobody used show up at the back
 * listener. Positions are set in world units, and at the usual window size the focus frame shows
 * them times 100.
 */
#include "NavFixture.h"

#include <tuple>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "navigation/DpadClipRect.h"
#include "navigation/DpadItem_Button.h"
#include "navigation/DpadMap.h"
#include "navigation/DpadNumericUpDown.h"
#include "navigation/DpadViewport.h"
#include "navigation/RequestFocus.h"

namespace navtest {
namespace {

struct SpecialItemTest : NavFixture {
    BackListener* back = nullptr;

    void SetUp() override {
        NavFixture::SetUp();
        back = MakeControlledScene();
    }
    // Builds a map with elements named Stage0, Stage1 and so on, standing at x = 0, 1, 2 and y = 1
    // in the world, each half a unit wide and high. If rightTaps is given, it collects the index
    // the map reports for each Right, and it must outlive the map.
    template <class M>
    M* MakeMap(int elements, std::vector<int>* rightTaps = nullptr) {
        Object* o = world->CreateUnbuilt("Map");
        o->GetTransform()->SetPosition({-15, 0, 0});
        std::vector<engine::Ref<DpadMapElement>> list;
        for (int i = 0; i < elements; ++i) {
            Object* e = world->CreateObject("Stage" + std::to_string(i), o);
            e->GetTransform()->SetPosition({float(i), 1, 0});
            auto* el = e->AddComponent<DpadMapElement>();
            SetField(el, "size", glm::vec2(0.5f, 0.5f));
            list.emplace_back(el);
        }
        M* map = o->AddComponent<M>();
        // The list is set before the object is finished, so the map already has its elements when
        // it starts.
        map->SetDpadMapElements(list);
        world->FinishBuilding(o);
        if (rightTaps) map->OnRighKeyTap.AddListener([rightTaps](int i) { rightTaps->push_back(i); });
        Frames(3);
        return map;
    }
};

TEST_F(SpecialItemTest, AMapTakesLeftAndRightAndStopsAtItsEnds) {
    std::vector<int> taps;
    auto* map = MakeMap<DpadMap>(3, &taps);
    ASSERT_EQ(manager->Current(), map);  // focusing it entered it
    EXPECT_EQ(map->CurrentIndex(), 0);
    for (int i = 0; i < 3; ++i) Press(Key::Right);
    // From 0 the map goes to 1 and 2; the third Right finds no further element but is still
    // reported, with the index unchanged.
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 2}));
    // The frame sits on the last element, at its size.
    EXPECT_EQ(indicator->GetTransform()->SizeDelta(), glm::vec2(50, 50));
    // Element 2 stands at (2, 1) in the world, which is (200, 100) on the canvas.
    EXPECT_NEAR(indicator->GetTransform()->LocalPosition().x, 200, 1e-2);
    EXPECT_NEAR(indicator->GetTransform()->LocalPosition().y, 100, 1e-2);
    // An element is placed in the world, whatever its parent, and its depth is dropped.
    map->DpadMapElements()[2]->GetTransform()->SetPosition({2, 1, 7});
    EXPECT_EQ(map->DpadMapElements()[2]->Position(), glm::vec2(2, 1));
    std::vector<std::string> picked;
    map->OnItemSelected().AddListener([&](engine::Ref<Object> e) { picked.push_back(e->Name()); });
    Press(Key::Enter);
    EXPECT_EQ(picked, std::vector<std::string>{"Stage2"});
}

// An element whose mark is drawn lopsided round it moves the frame by its
// offset; its neighbours stay centred on their positions.
TEST_F(SpecialItemTest, AnElementsOffsetMovesTheFrameOffItsPosition) {
    auto* map = MakeMap<DpadMap>(3);
    SetField(map->DpadMapElements()[1].Get(), "offset", glm::vec2(0.2f, 0.4f));
    // Element 1 stands at (1, 1); with its offset that is (1.2, 1.4), or (120, 140) on the canvas.
    // It is reached once from each side, which shows that the offset does not add up and does not
    // stick to its neighbour.
    for (auto [key, x, y] : {std::tuple{Key::Right, 120.f, 140.f}, std::tuple{Key::Right, 200.f, 100.f},
                             std::tuple{Key::Left, 120.f, 140.f}}) {
        Press(key);
        EXPECT_NEAR(indicator->GetTransform()->LocalPosition().x, x, 1e-2);
        EXPECT_NEAR(indicator->GetTransform()->LocalPosition().y, y, 1e-2);
        EXPECT_EQ(indicator->GetTransform()->SizeDelta(), glm::vec2(50, 50));
    }
}

TEST_F(SpecialItemTest, ACampaignMapWrapsRoundAndOnlySizesTheFrame) {
    std::vector<int> taps;
    auto* map = MakeMap<DpadMap_Campaign>(3, &taps);
    // Kept to show that this kind of map leaves the frame where it was and changes only its size.
    glm::vec3 before = indicator->GetTransform()->LocalPosition();
    for (int i = 0; i < 3; ++i) Press(Key::Right);
    // The third Right wraps from 2 to 0, and the Left that follows wraps back to 2.
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 0}));
    Press(Key::Left);
    EXPECT_EQ(map->CurrentIndex(), 2);
    EXPECT_EQ(indicator->GetTransform()->SizeDelta(), glm::vec2(50, 50));
    EXPECT_EQ(indicator->GetTransform()->LocalPosition(), before);
}

TEST_F(SpecialItemTest, OnASquarerWindowTheFrameTakesAnElementsWorldSize) {
    // At 4:3 the canvas is taller than at 16:9, so a world unit spans more canvas units.
    engine::Screen::SetSize(1024, 768);
    Frames();
    for (bool campaign : {false, true}) {
        SCOPED_TRACE(campaign ? "the campaign's map" : "a map");
        DpadMap* map = campaign ? static_cast<DpadMap*>(MakeMap<DpadMap_Campaign>(3)) : MakeMap<DpadMap>(3);
        Press(Key::Right);
        ASSERT_EQ(map->CurrentIndex(), 1);
        // Measures the frame in world units, between two opposite corners. A size fixed at 50
        // canvas units would come out smaller than 0.5 here, since a world unit spans more of them
        // in this window.
        glm::vec3 c[4];
        indicator->GetTransform()->WorldCorners(c);
        EXPECT_NEAR(c[2].x - c[0].x, 0.5f, 1e-3);
        EXPECT_NEAR(c[2].y - c[0].y, 0.5f, 1e-3);
        // The first map has to be gone before the second is built, or both would compete for
        // focus.
        Object::Destroy(map->GetObject());
        Frames(2);
    }
}

TEST_F(SpecialItemTest, UpOnAMapIsAnnouncedAndPassedOnDownGoesBelow) {
    auto* map = MakeMap<DpadMap>(2);
    std::vector<int> ups;
    map->OnUpKeyTap.AddListener([&](int i) { ups.push_back(i); });
    Press(Key::Up);
    Press(Key::Down);
    // The event carries the index of the element the map stands on. Announcing Up does not use it
    // up: the scene hears it as well.
    EXPECT_EQ(ups, std::vector<int>{0});
    EXPECT_EQ(back->heard, (std::vector<DpadKey>{DpadKey::Up, DpadKey::Down}));
    EXPECT_EQ(root->CurrentItem(), map);
    // Return leaves the map and the scene goes back too; as the layer's
    // focused item the map is entered again when the layer is.
    Press(Key::Escape);
    EXPECT_EQ(back->backs, 1);
    EXPECT_EQ(manager->Current(), map);
}

TEST_F(SpecialItemTest, AMapThatPassesUpOnLetsTheArrowsReachTheControlAboveIt) {
    auto* map = MakeMap<DpadMap>(2);
    // With this set, Up is still announced but then goes to the layer below, which can move focus
    // to another item.
    map->passUp = true;
    Object* o = world->CreateUnbuilt("Above");
    // Same x as the map and five units higher, so it is the next item up in the map's column.
    o->GetTransform()->SetPosition({-15, 5, 0});
    auto* above = o->AddComponent<DpadItem>();
    world->FinishBuilding(o);
    Frames(3);
    ASSERT_EQ(manager->Current(), map);
    std::vector<int> ups;
    map->OnUpKeyTap.AddListener([&](int i) { ups.push_back(i); });
    Press(Key::Right);
    Press(Key::Up);
    EXPECT_EQ(ups, std::vector<int>{1});
    EXPECT_EQ(root->CurrentItem(), above);
    // The layer consumed the key that the map passed down, so the map has left the stack.
    EXPECT_EQ(manager->Current(), root);
    // Down comes back onto the map, where it left off.
    Press(Key::Down);
    EXPECT_EQ(manager->Current(), map);
    EXPECT_EQ(map->CurrentIndex(), 1);
    // Up at the top of the column stays there.
    Press(Key::Up);
    Press(Key::Up);
    EXPECT_EQ(root->CurrentItem(), above);
    EXPECT_EQ(manager->Current(), root);
}

// A map standing above another control of its column (second in its group)
// still yields to a list that opens over it: the list takes the arrows and
// Enter, and the map hears none of them until the list closes.
TEST_F(SpecialItemTest, AListOpenedOverAMapHighInItsColumnTakesTheKeys) {
    Object* low = world->CreateUnbuilt("Low");
    // Below the map in the same column, which gives the map slot 1 instead of 0.
    low->GetTransform()->SetPosition({-15, -5, 0});
    low->AddComponent<DpadItem>();
    world->FinishBuilding(low);
    std::vector<int> taps;
    auto* map = MakeMap<DpadMap>(3, &taps);
    // Low was built first, so the map is focused explicitly; the assertions below make sure it was
    // entered before the list opens.
    root->FocusItem(map);
    Frames(3);
    ASSERT_EQ(manager->Current(), map);
    ASSERT_EQ(map->Slot(), 1) << "the map stands second in its column";
    std::vector<std::string> picked;
    map->OnItemSelected().AddListener([&](engine::Ref<Object> e) { picked.push_back(e->Name()); });

    Object* list = world->CreateUnbuilt("List");
    auto* layer = list->AddComponent<DpadLayer_Horizontal>();
    std::vector<DpadItem*> entries;
    for (float x : {-5.f, 5.f}) {
        Object* e = world->CreateObject("Entry", list);
        e->GetTransform()->SetPosition({x, 0, 0});
        entries.push_back(e->AddComponent<DpadItem>());
    }
    world->FinishBuilding(list);
    // Gives the list's layer time to join the stack above the map.
    Frames(4);
    EXPECT_EQ(manager->Current(), layer);
    layer->FocusItem(entries[0]);
    // More presses than the list has entries: the first moves to the second entry and the other
    // two stay there. A press that leaked through would show up in taps.
    for (int i = 0; i < 3; ++i) Press(Key::Right);
    Press(Key::Enter);
    EXPECT_EQ(layer->CurrentItem(), entries[1]);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(manager->Current(), layer) << "the stack settles with the list on top";

    list->SetActive(false);
    Frames(4);
    Press(Key::Right);
    EXPECT_EQ(manager->Current(), map);
    // The map was still on element 0, so the first Right it hears after the list closes takes it
    // to 1.
    EXPECT_EQ(taps, std::vector<int>{1});
}

TEST_F(SpecialItemTest, AMapWithoutElementsHasNoCurrentOneAndPassesEnterOn) {
    auto* map = MakeMap<DpadMap>(0);
    Press(Key::Right);
    // With no elements the index is -1 and Current gives null, so code that uses the map has to
    // allow for both. Neither key is consumed.
    EXPECT_EQ(map->CurrentIndex(), -1);
    EXPECT_EQ(map->Current(), nullptr);
    Press(Key::Enter);
    EXPECT_EQ(back->heard, (std::vector<DpadKey>{DpadKey::Right, DpadKey::Enter}));
}

TEST_F(SpecialItemTest, CleaningAMapDropsElementsThatAreGone) {
    auto* map = MakeMap<DpadMap>(3);
    Object::Destroy(map->DpadMapElements()[1]->GetObject());
    Frames();
    // The destroyed element leaves an empty slot behind; CleanUp closes it, and Stage2 moves from
    // place 2 to place 1.
    map->CleanUp();
    ASSERT_EQ(map->DpadMapElements().size(), 2u);
    EXPECT_EQ(map->DpadMapElements()[1]->GetObject()->Name(), "Stage2");
}

// A stepper on the left and a plain item on its right, with counters on the stepper's two events.
// Make has to be called first, as both pointers are null until then.
struct StepperTest : SpecialItemTest {
    DpadNumericUpDown* stepper = nullptr;
    DpadItem* other = nullptr;
    int ups = 0, downs = 0;

    // mode is the axis that counts, forward the axis handed to the layer below. Both are set
    // before the object is finished, because they are checked and corrected at that point.
    void Make(DirectionMode mode, DirectionMode forward) {
        Object* o = world->CreateUnbuilt("Count");
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetPosition({-15, 0, 0});
        stepper = o->AddComponent<DpadNumericUpDown>();
        SetField(stepper, "mode", mode);
        SetField(stepper, "forward", forward);
        // The Enter at the end must land on the stepper and not on Other, so the stepper asks for
        // the focus.
        o->AddComponent<RequestFocus>();
        world->FinishBuilding(o);
        stepper->onUp.AddListener([this] { ++ups; });
        stepper->onDown.AddListener([this] { ++downs; });
        Object* b = world->CreateObject("Other");
        other = b->AddComponent<DpadItem>();
        Frames(3);
        Press(Key::Enter);  // opens it
    }
};

TEST_F(StepperTest, AVerticalStepperCountsWithUpAndDownAndHandsSidewaysOn) {
    Make(DirectionMode::Vertical, DirectionMode::Horizontal);
    ASSERT_EQ(manager->Current(), stepper);
    Press(Key::Up);
    Press(Key::Up);
    Press(Key::Down);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(downs, 1);
    Press(Key::Right);  // the layer below moves on, and the stepper closes
    EXPECT_EQ(root->CurrentItem(), other);
    EXPECT_EQ(manager->Current(), root);
    // The layer used the Right to move to Other, so the scene does not hear it.
    EXPECT_TRUE(back->heard.empty());
}

TEST_F(StepperTest, WithoutAForwardDirectionSidewaysDoesNothing) {
    Make(DirectionMode::Vertical, DirectionMode::None);
    Press(Key::Right);
    EXPECT_EQ(root->CurrentItem(), stepper);
    EXPECT_EQ(manager->Current(), stepper);
    // Nobody used the key, so it went on to the scene, and the stepper stays open.
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Right});
    Press(Key::Escape);  // closes it, used up
    EXPECT_EQ(manager->Current(), root);
    EXPECT_EQ(back->backs, 0);
}

TEST_F(StepperTest, AHorizontalStepperCountsUpWithRight) {
    Make(DirectionMode::Horizontal, DirectionMode::Vertical);
    Press(Key::Right);
    Press(Key::Left);
    // Up and Right count upwards, Down and Left downwards; here that makes one up and two down.
    Press(Key::Left);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 2);
}

// A mode of None becomes Both. A forward axis survives only if it is a single axis other than the
// one that counts, so of these cases only Vertical with Horizontal keeps it.
TEST(StepperSettings, AreMadeConsistentWhenLoaded) {
    struct Case {
        DirectionMode mode, forward, wantMode, wantForward;
    };
    using D = DirectionMode;
    const Case cases[] = {
        {D::None, D::Vertical, D::Both, D::None},
        {D::Both, D::Horizontal, D::Both, D::None},
        {D::Vertical, D::Both, D::Vertical, D::None},
        {D::Vertical, D::Vertical, D::Vertical, D::None},
        {D::Vertical, D::Horizontal, D::Vertical, D::Horizontal},
    };
    engine::World world;
    for (const Case& c : cases) {
        Object* o = world.CreateUnbuilt("S");
        auto* s = o->AddComponent<DpadNumericUpDown>();
        NavFixture::SetField(s, "mode", c.mode);
        NavFixture::SetField(s, "forward", c.forward);
        // Finishing the object runs the correction, so the fields must be set before this and are
        // read after it. No frame is needed.
        world.FinishBuilding(o);
        EXPECT_EQ(s->Mode(), c.wantMode);
        EXPECT_EQ(s->Forward(), c.wantForward);
    }
}

TEST_F(SpecialItemTest, EnterOnAToggleItemFlipsIt) {
    Object* o = world->CreateUnbuilt("Music");
    o->GetTransform()->SetIsRect(true);
    auto* toggle = o->AddComponent<engine::Toggle>();
    o->AddComponent<DpadItem_ToggleButton>();
    world->FinishBuilding(o);
    // Switched on before the listener is added, so that heard holds only the changes made by
    // Enter.
    toggle->SetIsOn(true);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Frames(3);
    Press(Key::Enter);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle->IsOn());
    Press(Key::Enter);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    toggle->SetInteractable(false);
    Press(Key::Enter);
    // A toggle that is not interactable keeps its state and leaves the key to the scene.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Enter});
}

// ---- viewports

struct ViewportTest : SpecialItemTest {
    engine::ScrollRect* scroll = nullptr;
    DpadViewport* viewport = nullptr;
    Object* content = nullptr;
    Object* view = nullptr;

    // Makes a rect child of parent; at is its anchored position, and both values are in canvas
    // units.
    Object* Rect(const char* name, Object* parent, glm::vec2 at, glm::vec2 size) {
        Object* o = world->CreateObject(name, parent);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetAnchoredPosition(at);
        o->GetTransform()->SetSizeDelta(size);
        return o;
    }
    // Wires a scroll rect, its content and a viewport of type V on one object, which is finished
    // only when the references are in place. Movement is clamped, so the position stays within 0
    // and 1.
    template <class V>
    void Make(glm::vec2 viewSize, glm::vec2 contentSize) {
        view = world->CreateUnbuilt("View", canvas);
        view->GetTransform()->SetIsRect(true);
        view->GetTransform()->SetSizeDelta(viewSize);
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->movementType = engine::MovementType::Clamped;
        content = Rect("Content", view, {0, 0}, contentSize);
        scroll->content = content->GetTransform();
        viewport = view->AddComponent<V>();
        SetRef(viewport, "scrollRect", scroll);
        SetRef(viewport, "content", content->GetTransform());
        world->FinishBuilding(view);
        Frames(2);
    }
    // Adds a card and waits until it has found the viewport above it.
    DpadItem* ItemIn(glm::vec2 at, glm::vec2 size) {
        // Placed on the view itself, so that scrolling does not move it.
        auto* item = Rect("Card", view, at, size)->AddComponent<DpadRectItem>();
        Frames(2);
        return item;
    }
};

TEST_F(ViewportTest, AnItemBeforeTheViewScrollsItTowardsTheStartAndOneAfterTowardsTheEnd) {
    // The view reaches from -200 to 200, so a card 100 wide at -300 lies outside on the left. Each
    // scroll moves by the view's share of the content, 400 / 1600 = 0.25: from 0.5 to 0.25 or
    // 0.75. From 0.1 or 0.9 that would overshoot and is cut to 0 or 1. A card out on both sides
    // counts as left.
    Make<DpadViewport_Horizontal>({400, 200}, {1600, 200});
    struct Case {
        glm::vec2 at, size;
        int side;
        float from, to;
    };
    for (Case c : {Case{{-300, 0}, {100, 100}, -1, 0.5f, 0.25f},  // sticks out on the left
                   Case{{300, 0}, {100, 100}, 1, 0.5f, 0.75f},    // on the right
                   Case{{0, 0}, {100, 100}, 0, 0.5f, 0.5f},       // inside
                   Case{{0, 0}, {800, 100}, -1, 0.5f, 0.25f},     // out on both sides
                   Case{{-300, 0}, {100, 100}, -1, 0.1f, 0.0f},   // floored at the start
                   Case{{300, 0}, {100, 100}, 1, 0.9f, 1.0f}}) {  // and capped at the end
        DpadItem* item = ItemIn(c.at, c.size);
        ASSERT_EQ(item->Viewport(), viewport);
        EXPECT_EQ(viewport->Intersect(item->GetTransform()), c.side);
        // Scrolling does not move the card, so each case can set its own starting point and still
        // find the card on the same side.
        scroll->SetHorizontalNormalizedPosition(c.from);
        DpadLayer::ChangeViewPort(item);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.to, 1e-3) << c.at.x << " " << c.size.x;
        Object::Destroy(item->GetObject());
        Frames();
    }
}

TEST_F(ViewportTest, AVerticalViewportScrollsByItsHeight) {
    Make<DpadViewport_Vertical>({200, 400}, {200, 1600});
    DpadItem* below = ItemIn({0, -300}, {100, 100});
    // Below counts as -1, as left does, and lowers the position: 0.5 less 400 / 1600 is 0.25.
    EXPECT_EQ(viewport->Intersect(below->GetTransform()), -1);
    scroll->SetVerticalNormalizedPosition(0.5f);
    DpadLayer::ChangeViewPort(below);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-3);
}

// ---- clipping

TEST_F(ViewportTest, AClipRectHoldsTheItemsOutsideItOutOfReachUntilTheyComeBackIn) {
    // Stored in view without calling Make, so that ItemIn puts its cards under the clip rect;
    // scroll and viewport stay null in this test.
    view = world->CreateUnbuilt("Clip", canvas);
    view->GetTransform()->SetIsRect(true);
    view->GetTransform()->SetSizeDelta({400, 400});
    view->AddComponent<DpadClipRect>();
    world->FinishBuilding(view);
    DpadItem* inside = ItemIn({0, 0}, {100, 100});
    DpadItem* outside = ItemIn({600, 0}, {100, 100});
    DpadItem* off = ItemIn({100, 100}, {100, 100});
    // Lies within the rect but is switched off by the test, to show later that the clip rect turns
    // on only what it turned off itself.
    off->SetEnabled(false);
    root->FocusItem(inside);
    Frames(2);
    EXPECT_TRUE(inside->Enabled());
    EXPECT_FALSE(outside->Enabled());
    Press(Key::Right);
    // Outside lies to the right, but while disabled it cannot be reached, so the focus stays.
    EXPECT_EQ(root->CurrentItem(), inside);
    // Scrolled into view, it is back within reach; the one switched off
    // elsewhere stays off.
    outside->GetTransform()->SetAnchoredPosition({150, 0});
    // At 150 the card spans 100 to 200 and just fits the rect, which reaches 200.
    Frames(2);
    EXPECT_TRUE(outside->Enabled());
    EXPECT_FALSE(off->Enabled());
    outside->GetTransform()->SetAnchoredPosition({-600, 0});
    // Leaving by the other side holds it back again, so the check goes on after a card has come
    // back in.
    Frames(2);
    EXPECT_FALSE(outside->Enabled());
}

}  // namespace
}  // namespace navtest
