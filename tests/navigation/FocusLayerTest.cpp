#include "NavFixture.h"
#include "navigation/RequestFocus.h"

namespace navtest {
namespace {

/// An item whose Enter and Return answer as told, counting the calls.
class AnsweringItem : public DpadItem {
public:
    bool answer = true;
    int enters = 0, returns = 0;
    bool OnEnter() override {
        ++enters;
        return answer;
    }
    bool OnReturn() override {
        ++returns;
        return answer;
    }
};

struct FocusLayerTest : NavFixture {
    BackListener* back = nullptr;

    void Build(bool vertical = false, int strips = 0) { back = MakeControlledScene(vertical, strips); }
    /// An unbuilt item at (x, y) under `parent`; `request` >= 0 adds a focus
    /// request of that priority.
    DpadItem* UnbuiltItem(Object* parent, const char* name, float x, float y, int request = -1) {
        Object* o = world->CreateUnbuilt(name, parent);
        o->GetTransform()->SetPosition({x, y, 0});
        auto* item = o->AddComponent<DpadItem>();
        if (request >= 0) SetField(o->AddComponent<RequestFocus>(), "priority", request);
        return item;
    }
    /// A world item at (x, y).
    DpadItem* Item(const char* name, float x, float y, int request = -1) {
        DpadItem* item = UnbuiltItem(nullptr, name, x, y, request);
        world->FinishBuilding(item->GetObject());
        return item;
    }
    /// An unbuilt rectangle of 1000 x 800 layout units, 10 x 8 world units
    /// round the origin, for a layer that cuts its strips on it.
    Object* Board(const char* name) {
        Object* o = world->CreateUnbuilt(name);
        engine::Transform* rect = o->GetTransform();
        rect->SetIsRect(true);
        rect->SetSize({1000, 800});
        rect->SetLocalScale({0.01f, 0.01f, 1});
        return o;
    }
    DpadItem* Focused() const { return root->CurrentItem(); }
};

TEST_F(FocusLayerTest, GroupsAreJumpedOverWhenEmptyAndNeverWrap) {
    Build();
    DpadItem* left = Item("Left", -15, 0, 0);
    DpadItem* middle = Item("Middle", 0, 0);
    Frames(3);
    ASSERT_EQ(Focused(), left);
    EXPECT_EQ(left->Group(), 0);
    EXPECT_EQ(middle->Group(), 2);
    Press(Key::Right);
    EXPECT_EQ(Focused(), middle);
    EXPECT_TRUE(back->heard.empty());
    Press(Key::Right);  // nothing further right: not consumed
    EXPECT_EQ(Focused(), middle);
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Right});
    Press(Key::Up);  // alone in its group: not consumed either
    EXPECT_EQ(back->heard.size(), 2u);
}

TEST_F(FocusLayerTest, PositionsOnAStripEdgeBelongToTheLowerGroupAndOutsideToTheFirst) {
    Build();
    DpadItem* edge = Item("Edge", -17 + 6.8f, 0);
    DpadItem* outside = Item("Outside", 40, 0);
    DpadItem* last = Item("Last", 17, 13);
    Frames(2);
    EXPECT_EQ(edge->Group(), 0);
    EXPECT_EQ(outside->Group(), 0);
    EXPECT_EQ(last->Group(), 4);
}

TEST_F(FocusLayerTest, StripCountComesFromTheLayerOrDefaultsToFive) {
    struct Case {
        int custom;
        int groups;
        float width;
    };
    for (Case c : {Case{0, 5, 6.8f}, Case{-2, 5, 6.8f}, Case{3, 3, 34.f / 3}}) {
        auto* o = world->CreateUnbuilt("L");
        auto* layer = o->AddComponent<DpadLayer_Horizontal>();
        SetField(layer, "customColumn", c.custom);
        world->FinishBuilding(o);
        ASSERT_EQ(layer->SpaceCount(), c.groups);
        EXPECT_NEAR(layer->Rects()[0].size.x, c.width, 1e-4);
        EXPECT_NEAR(layer->Rects()[0].center.x, -17 + c.width / 2, 1e-4);
    }
}

TEST_F(FocusLayerTest, UpAndDownWalkAGroupBottomToTop) {
    Build();
    DpadItem* low = Item("Low", 0, -5, 0);
    DpadItem* high = Item("High", 0, 5);
    DpadItem* mid = Item("Mid", 0, 0);
    Frames(3);
    ASSERT_EQ(Focused(), low);
    EXPECT_EQ(mid->Slot(), 1);
    Press(Key::Up);
    EXPECT_EQ(Focused(), mid);
    Press(Key::Up);
    EXPECT_EQ(Focused(), high);
    Press(Key::Down);
    EXPECT_EQ(Focused(), mid);
}

TEST_F(FocusLayerTest, GoingAcrossAndBackReturnsToTheItemLeft) {
    Build();
    DpadItem* far = Item("Far", -15, 10, 0);
    Item("Near", -15, 0);
    DpadItem* other = Item("Other", 0, 0);
    Frames(3);
    ASSERT_EQ(Focused(), far);
    Press(Key::Right);
    EXPECT_EQ(Focused(), other);
    Press(Key::Left);
    EXPECT_EQ(Focused(), far);  // not the nearer one
}

TEST_F(FocusLayerTest, VerticalLayersChangeGroupWithUpAndDown) {
    Build(/*vertical=*/true);
    DpadItem* bottom = Item("Bottom", 0, -12, 0);
    DpadItem* right = Item("BottomRight", 8, -12);
    DpadItem* top = Item("Top", 0, 12);
    Frames(3);
    ASSERT_EQ(Focused(), bottom);
    Press(Key::Right);
    EXPECT_EQ(Focused(), right);
    Press(Key::Right);  // the row ends here and does not wrap
    EXPECT_EQ(Focused(), right);
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Right});
    Press(Key::Left);
    EXPECT_EQ(Focused(), bottom);
    Press(Key::Left);
    EXPECT_EQ(Focused(), bottom);
    EXPECT_EQ(back->heard, (std::vector<DpadKey>{DpadKey::Right, DpadKey::Left}));
    Press(Key::Up);
    EXPECT_EQ(Focused(), top);
    Press(Key::Down);
    EXPECT_EQ(Focused(), bottom);
}

TEST_F(FocusLayerTest, EnterAndReturnAnswerWhatTheFocusedItemAnswers) {
    Build();
    EXPECT_EQ(root->OnKeyPressed(DpadKey::Enter), kNotConsumed);  // nothing focused yet
    EXPECT_EQ(root->OnKeyPressed(DpadKey::Return), kNotConsumed);
    EXPECT_EQ(root->Proc_Return(), 0);
    Object* o = world->CreateUnbuilt("Answering");
    auto* item = o->AddComponent<AnsweringItem>();
    world->FinishBuilding(o);
    Frames(3);
    ASSERT_EQ(Focused(), item);
    for (bool answer : {true, false}) {
        item->answer = answer;
        const int expected = answer ? kConsumed : kNotConsumed;
        EXPECT_EQ(root->OnKeyPressed(DpadKey::Enter), expected);
        EXPECT_EQ(root->OnKeyPressed(DpadKey::Return), expected);
        EXPECT_EQ(root->Proc_Enter(), expected);
        EXPECT_EQ(root->Proc_Return(), expected);
    }
    EXPECT_EQ(item->enters, 4);
    EXPECT_EQ(item->returns, 4);

    // A plain layer builds no strips: the arrows do nothing on it, while
    // Enter and Return still reach its focused item.
    Object* popup = world->CreateUnbuilt("Popup");
    auto* plain = popup->AddComponent<DpadLayer>();
    auto* onPlain = world->CreateObject("OnPlain", popup)->AddComponent<AnsweringItem>();
    Object* beside = world->CreateObject("Beside", popup);
    beside->GetTransform()->SetPosition({10, 0, 0});
    beside->AddComponent<AnsweringItem>();
    world->FinishBuilding(popup);
    Frames(3);
    plain->FocusItem(onPlain);
    for (DpadKey key : {DpadKey::Up, DpadKey::Down, DpadKey::Left, DpadKey::Right})
        EXPECT_EQ(plain->OnKeyPressed(key), kNotConsumed);
    EXPECT_EQ(plain->CurrentItem(), onPlain);
    EXPECT_EQ(plain->OnKeyPressed(DpadKey::Return), kConsumed);
    EXPECT_EQ(onPlain->returns, 1);
}

TEST_F(FocusLayerTest, TheFirstItemToFocusIsTheLowestRequestElseTheFirstInTheList) {
    // Unlike the per-frame choice, which falls back to the item that joined
    // last, entering a layer with nothing focused takes the first one.
    DpadItem* plainA = Item("PlainA", -10, 0);
    DpadItem* plainB = Item("PlainB", 10, 0);
    DpadItem* five = Item("Five", 0, 5, 5);
    DpadItem* one = Item("One", 0, -5, 1);
    DpadItem* three = Item("Three", 0, 0, 3);
    Frames(2);  // the requests find their items when they start
    using List = std::vector<engine::Ref<DpadItem>>;
    struct Case {
        List items;
        DpadItem* focused;
    };
    for (const Case& c : {Case{{plainA, five, one, three}, one}, Case{{five, plainA, three}, three},
                          Case{{plainB, plainA}, plainB}, Case{{}, nullptr}})
        EXPECT_EQ(DpadLayer::GetFocusableItem(c.items), c.focused);
}

TEST_F(FocusLayerTest, RootLayersStayBelowEveryNodeWhateverIndexTheyAreGiven) {
    auto wake = [&](auto* layer) {
        SetField(layer, "index", 4);  // as a scene might set it
        world->FinishBuilding(layer->GetObject());
        EXPECT_EQ(layer->Index(), -1);
        layer->SetNodeIndex(3);
        EXPECT_EQ(layer->Index(), -1);
    };
    wake(world->CreateUnbuilt("Columns")->AddComponent<DpadLayerRoot_Horizontal>());
    wake(world->CreateUnbuilt("Rows")->AddComponent<DpadLayerRoot_Vertical>());
    // A layer that is not a root keeps the index it is given.
    auto* plain = world->CreateUnbuilt("Plain")->AddComponent<DpadLayer_Vertical>();
    SetField(plain, "index", 4);
    world->FinishBuilding(plain->GetObject());
    EXPECT_EQ(plain->Index(), 4);
    plain->SetNodeIndex(3);
    EXPECT_EQ(plain->Index(), 3);
}

TEST_F(FocusLayerTest, DefocusingALayerDefocusesItsFocusedItem) {
    Build();
    DpadItem* item = Item("Item", 0, 0);
    Frames(3);
    ASSERT_EQ(Focused(), item);
    std::vector<bool> changes;
    item->onFocusChanged.AddListener(root, [&changes](bool on) { changes.push_back(on); });
    root->Focus();
    Frames(3);
    ASSERT_TRUE(root->IsFocus());
    ASSERT_TRUE(item->IsFocus());
    changes.clear();
    root->Defocus();
    EXPECT_FALSE(root->IsFocus());
    EXPECT_FALSE(item->IsFocus());
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(FocusLayerTest, ABetterFocusRequestTakesTheFocusAnEqualOneDoesNot) {
    Build();
    DpadItem* first = Item("First", -15, 0, 5);
    Frames(3);
    ASSERT_EQ(Focused(), first);
    Item("Equal", 0, 0, 5);
    Frames(2);
    EXPECT_EQ(Focused(), first);
    DpadItem* better = Item("Better", 10, 0, 0);
    Frames(2);
    EXPECT_EQ(Focused(), better);
}

TEST_F(FocusLayerTest, AMovedFocusedItemIsRegroupedAndFramedWhereItNowIs) {
    Build();
    DpadItem* item = Item("Item", -15, 0);
    Frames(3);
    ASSERT_EQ(Focused(), item);
    item->GetTransform()->SetPosition({3, 2, 0});
    Frames(2);  // the item notices, then its layer regroups (the order in a frame is open)
    EXPECT_EQ(item->Group(), 2);
    // The canvas shows 100 canvas units a world unit at the default camera.
    glm::vec3 at = indicator->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.x, 300, 1e-2);
    EXPECT_NEAR(at.y, 200, 1e-2);
}

TEST_F(FocusLayerTest, AnItemLeavingAndJoiningInOneFrameStays) {
    Build();
    DpadItem* item = Item("Item", 0, 0);
    Frames(2);
    root->RemoveItem(item);
    root->AddItem(item);
    Frames();
    ASSERT_EQ(root->Items().size(), 1u);
    EXPECT_EQ(root->GroupItems(2).size(), 1u);
    root->RemoveItem(item);
    Frames();
    EXPECT_TRUE(root->Items().empty());
    EXPECT_TRUE(root->GroupItems(2).empty());
}

TEST_F(FocusLayerTest, ADestroyedFocusedItemHandsTheFocusBack) {
    Build();
    DpadItem* a = Item("A", -15, 0);
    DpadItem* b = Item("B", 0, 0);
    Frames(3);
    root->FocusItem(a);
    root->FocusItem(b);
    Object::Destroy(b->GetObject());
    Frames(2);
    EXPECT_EQ(Focused(), a);
    Press(Key::Right);  // nothing left on the right; no fault either
    EXPECT_EQ(Focused(), a);
}

TEST_F(FocusLayerTest, AFocusedControlThatHidesHandsTheFocusToTheNearestShownOne) {
    // A hidden control takes no key: the focus and the frame must leave it,
    // at once while its layer holds the keys, or when the layer gets them back.
    Build();
    DpadItem* near = Item("Near", -5, 0);
    DpadItem* hiding = Item("Hiding", 0, 0, 0);
    Item("Far", 15, 0);
    Frames(3);
    ASSERT_EQ(Focused(), hiding);
    hiding->GetObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(Focused(), near);
    glm::vec3 at = indicator->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.x, -500, 1e-2);
    EXPECT_NEAR(at.y, 0, 1e-2);

    // Hidden under a pop-up: the pop-up keeps the frame until it closes.
    hiding->GetObject()->SetActive(true);
    root->FocusItem(hiding);
    Object* popup = world->CreateUnbuilt("Popup");
    popup->AddComponent<DpadLayer_Horizontal>();
    DpadItem* onPopup = world->CreateObject("OnPopup", popup)->AddComponent<DpadItem>();
    world->FinishBuilding(popup);
    Frames(4);
    ASSERT_EQ(onPopup->Layer()->CurrentItem(), onPopup);
    hiding->GetObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(Focused(), hiding);
    EXPECT_NEAR(indicator->GetTransform()->LocalPosition().x, 0, 1e-2);
    popup->SetActive(false);
    Frames(4);
    ASSERT_EQ(manager->Current(), root);
    EXPECT_EQ(Focused(), near);
    EXPECT_NEAR(indicator->GetTransform()->LocalPosition().x, -500, 1e-2);
}

TEST_F(FocusLayerTest, AFocusDueOnAClosingPopupNeverReachesItsItems) {
    // A pop-up shown again starts a late focus; closed before it lands, its
    // items must hear nothing: their actions would be called on dying objects.
    Build();
    Item("Below", 0, 0);
    Frames(3);
    Object* popup = world->CreateUnbuilt("Popup");
    auto* layer = popup->AddComponent<DpadLayer_Horizontal>();
    auto* item = world->CreateObject("A", popup)->AddComponent<DpadItem>();
    world->FinishBuilding(popup);
    Frames(4);
    int heard = 0;
    item->onFocusedEvent.AddListener(root, [&heard] { ++heard; });
    layer->FocusItem(item);
    EXPECT_EQ(heard, 1);
    layer->OnFocus();
    Frames(1);
    Object::Destroy(popup);
    Frames(3);
    EXPECT_EQ(heard, 1);
}

TEST_F(FocusLayerTest, APopupLayerTakesTheKeysAndGivesThemBackWhenDisabled) {
    Build();
    DpadItem* below = Item("Below", 0, 0);
    Frames(3);
    Object* popup = world->CreateUnbuilt("Popup");
    auto* layer = popup->AddComponent<DpadLayer_Horizontal>();
    Object* a = world->CreateObject("A", popup);
    a->GetTransform()->SetPosition({-15, 0, 0});
    auto* itemA = a->AddComponent<DpadItem>();
    Object* b = world->CreateObject("B", popup);
    auto* itemB = b->AddComponent<DpadItem>();
    world->FinishBuilding(popup);
    Frames(4);
    EXPECT_EQ(manager->Current(), layer);
    EXPECT_EQ(itemA->Layer(), layer);
    root->FocusItem(below);
    layer->FocusItem(itemA);
    Press(Key::Right);
    EXPECT_EQ(layer->CurrentItem(), itemB);
    EXPECT_EQ(Focused(), below);
    popup->SetActive(false);
    Frames(4);
    EXPECT_EQ(manager->Current(), root);
}

// A screen's rows are seldom equal: cuts given on the layer's rectangle, in
// its layout units from the bottom, make the strips, in whatever order they
// are written, and move with the rectangle when it is laid out again.
TEST_F(FocusLayerTest, StripEdgesCutRowsOnTheLayersRectangleAndFollowIt) {
    Object* bands = Board("Bands");
    engine::Transform* rect = bands->GetTransform();
    auto* layer = bands->AddComponent<DpadLayer_Vertical>();
    SetField(layer, "customRow", 7);
    SetField(layer, "stripEdges", std::vector<float>{600, 200});
    DpadItem* cards = UnbuiltItem(bands, "Cards", 0, -3, 0);
    DpadItem* army = UnbuiltItem(bands, "Army", 0, -0.5f);
    DpadItem* top = UnbuiltItem(bands, "Top", 0, 3);
    world->FinishBuilding(bands);
    Frames(3);
    ASSERT_EQ(layer->SpaceCount(), 3);  // the cuts, not the count, decide
    EXPECT_EQ(std::vector<int>({cards->Group(), army->Group(), top->Group()}), std::vector<int>({0, 1, 2}));
    EXPECT_NEAR(layer->Rects()[1].center.y, 0, 1e-4);  // from -2 to 2
    EXPECT_NEAR(layer->Rects()[1].size.y, 4, 1e-4);
    ASSERT_EQ(layer->CurrentItem(), cards);
    layer->OnKeyPressed(DpadKey::Up);
    EXPECT_EQ(layer->CurrentItem(), army);
    layer->OnKeyPressed(DpadKey::Up);
    EXPECT_EQ(layer->CurrentItem(), top);
    // Half as tall: the cuts fall at 0 and 4, and the items are regrouped.
    rect->SetSize({1000, 400});
    Frames(2);
    EXPECT_EQ(std::vector<int>({cards->Group(), army->Group(), top->Group()}), std::vector<int>({0, 0, 1}));
    layer->OnKeyPressed(DpadKey::Down);
    EXPECT_EQ(layer->CurrentItem(), army);
}

// A side panel keeps to the left edge while the main controls keep to the
// middle: cuts from the edge and cuts from the centre together make the
// columns, and on a wider rectangle each kind keeps to its own side.
TEST_F(FocusLayerTest, CentreStripEdgesKeepToTheMiddleWhileEdgeCutsKeepToTheEdge) {
    Object* wide = Board("Wide");
    engine::Transform* rect = wide->GetTransform();
    auto* layer = wide->AddComponent<DpadLayer_Horizontal>();
    SetField(layer, "stripEdges", std::vector<float>{200});        // at -3
    SetField(layer, "centreStripEdges", std::vector<float>{100});  // at 1
    DpadItem* panel = UnbuiltItem(wide, "Panel", -4, 0, 0);
    DpadItem* between = UnbuiltItem(wide, "Between", -2.5f, 0);
    DpadItem* middle = UnbuiltItem(wide, "Middle", 0.5f, 0);
    DpadItem* right = UnbuiltItem(wide, "Right", 1.5f, 0);
    world->FinishBuilding(wide);
    Frames(3);
    ASSERT_EQ(layer->SpaceCount(), 3);
    auto groups = [&] { return std::vector<int>({panel->Group(), between->Group(), middle->Group(), right->Group()}); };
    EXPECT_EQ(groups(), std::vector<int>({0, 1, 1, 2}));
    // Wider by 400: the edge cut follows the left edge to -5, the centre cut
    // stays at 1, so the item between them joins the middle column.
    rect->SetSize({1400, 800});
    Frames(2);
    EXPECT_EQ(groups(), std::vector<int>({1, 1, 1, 2}));
    panel->GetTransform()->SetPosition({-6, 0, 0});  // the panel keeps to the edge
    Frames(2);
    EXPECT_EQ(groups(), std::vector<int>({0, 1, 1, 2}));
    ASSERT_EQ(layer->CurrentItem(), panel);
    layer->OnKeyPressed(DpadKey::Right);
    EXPECT_EQ(layer->CurrentItem(), between);
    layer->OnKeyPressed(DpadKey::Right);
    EXPECT_EQ(layer->CurrentItem(), right);
}

}  // namespace
}  // namespace navtest
