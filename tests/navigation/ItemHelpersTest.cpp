/*
 * Checks the small helpers around navigation: the slide view item, the conversions between world
 * and canvas units, direct use of the node stack, and the root layer's fixed place. The conversion
 * tests rest on the fixture's canvas, where one world unit spans 100 canvas units. The slide view
 * test runs a whole scene, with the back listener showing which keys nobody used.
 */
#include "NavFixture.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/DpadItem_Button.h"

// A stand-in for the map widgets' selectable child, known by the same type name.
namespace navtest_widgets {
class FakeSlideViewChild : public engine::Component {
public:
    static void Describe(engine::Fields<FakeSlideViewChild>& f) {
        // Takes the type name from the item's own constant, so the item finds this class by that
        // name without knowing it. The action's name has to match in the same way.
        f.Base<engine::Component>().Name(DpadInput::DpadItem_SlideViewChild::kViewType);
        f.Action("DoSelect", &FakeSlideViewChild::DoSelect);
    }
    void DoSelect() { ++selects; }
    int selects = 0;
};
}  // namespace navtest_widgets

namespace navtest {
namespace {

struct ItemHelpersTest : NavFixture {
    BackListener* back = nullptr;
    void SetUp() override {
        NavFixture::SetUp();
        back = MakeControlledScene();
    }
};

TEST_F(ItemHelpersTest, ASlideViewItemSelectsItsChildAndWithoutOneIgnoresEnter) {
    engine::Register<navtest_widgets::FakeSlideViewChild>();
    Object* stage = world->CreateUnbuilt("Stage");
    auto* view = stage->AddComponent<navtest_widgets::FakeSlideViewChild>();
    stage->AddComponent<DpadItem_SlideViewChild>();
    world->FinishBuilding(stage);
    Frames(3);
    Press(Key::Enter);
    EXPECT_EQ(view->selects, 1);
    EXPECT_TRUE(back->heard.empty());

    // The first item has to go so that focus can move to the bare one; the assertion below makes
    // sure it did before Enter is pressed.
    Object::Destroy(stage);
    Object* bare = world->CreateObject("Bare");
    bare->GetTransform()->SetPosition({5, 0, 0});
    bare->AddComponent<DpadItem_SlideViewChild>();
    Frames(3);
    ASSERT_EQ(root->CurrentItem()->GetObject(), bare);
    Press(Key::Enter);
    EXPECT_EQ(back->heard, std::vector<DpadKey>{DpadKey::Enter});
}

TEST_F(ItemHelpersTest, ConversionsBetweenWorldAndAnElementsSpace) {
    engine::Transform* frame = indicator->GetTransform();
    glm::vec2 at = DpadInputUtils::WorldToSpace(frame, {1.5f, -2, 0});
    EXPECT_NEAR(at.x, 150, 1e-3);
    EXPECT_NEAR(at.y, -200, 1e-3);
    // This local hides the fixture's back listener for the rest of the test.
    glm::vec3 back = DpadInputUtils::SpaceToWorld(frame, {150, -200, 0});
    EXPECT_NEAR(back.x, 1.5f, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
    // Outside any canvas there is nothing to convert through.
    engine::Transform* loose = world->CreateObject("Loose")->GetTransform();
    // The two fallbacks are not each other's inverse: one way keeps x and y and drops z, the other
    // gives zero.
    EXPECT_EQ(DpadInputUtils::WorldToSpace(loose, {3, 4, 5}), glm::vec2(3, 4));
    EXPECT_EQ(DpadInputUtils::SpaceToWorld(loose, {3, 4, 5}), glm::vec3(0));
    indicator->SetWorldPosition({-1, 1, 0});
    EXPECT_NEAR(frame->LocalPosition().x, -100, 1e-3);
    indicator->SetWorldSize({1.5f, 0.5f});
    EXPECT_EQ(frame->SizeDelta(), glm::vec2(150, 50));

    // The centre of a corner-pivoted element, in another canvas's units.
    Object* card = world->CreateObject("Card", canvas);
    engine::Transform* t = card->GetTransform();
    t->SetIsRect(true);
    t->SetPivot({0, 0});
    t->SetSizeDelta({200, 100});
    t->SetAnchoredPosition({100, 0});
    auto* target = canvas->GetComponent<engine::Canvas>();
    // With the pivot in its lower left corner the card starts at (100, 0); half its size of 200 by
    // 100 added gives the centre, (200, 50).
    glm::vec2 centre = DpadInputUtils::GetCenterAnchoredPosition(t, target);
    EXPECT_NEAR(centre.x, 200, 1e-3);
    EXPECT_NEAR(centre.y, 50, 1e-3);

    auto* item = card->AddComponent<DpadRectItem>();
    // Both calls use the same 100 units to a world unit: 2 by 1 becomes 200 by 100, and (300, 100)
    // becomes (3, 1).
    EXPECT_EQ(item->WorldToSpcaceSize({2, 1}), glm::vec2(200, 100));
    EXPECT_EQ(DpadItem::RelativePositionToItemPosition(item, {300, 100}), glm::vec2(3, 1));
}

TEST_F(ItemHelpersTest, StackInsertKeepsThePlaceGivenAndCleanUpDropsTheGone) {
    StackNode stack;
    auto* a = world->CreateObject("A")->AddComponent<DpadLayer>();
    auto* b = world->CreateObject("B")->AddComponent<DpadLayer>();
    b->SetNodeIndex(9);
    stack.Add(b);
    stack.Insert(5, a);  // past the end: appended, not sorted
    EXPECT_EQ(stack.DebugString(), "B,A,");
    Object::Destroy(b->GetObject());
    Frames();
    // A destroyed node keeps its place as an empty entry until CleanUp closes the gap.
    EXPECT_EQ(stack.DebugString(), "null,A,");
    stack.CleanUp();
    EXPECT_EQ(stack.DebugString(), "A,");
}

TEST_F(ItemHelpersTest, TheRootLayerKeepsItsIndexBelowEverything) {
    EXPECT_EQ(root->Index(), -1);
    // The root layer ignores a new index; at -1 it stays below nodes numbered from 0 up.
    root->SetNodeIndex(3);
    EXPECT_EQ(root->Index(), -1);
    EXPECT_EQ(manager->RootLayer(), root);
    EXPECT_EQ(manager->FindLayerRoot(), root);
    EXPECT_FLOAT_EQ(manager->PreferredCameraSize(), 5.4f);
}

}  // namespace
}  // namespace navtest
