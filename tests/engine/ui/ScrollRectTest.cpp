/*
 * Drives a scroll view with scripted pointer and wheel input and checks where its content comes to
 * rest. The fixture hangs a tall list in a masked view; a test then scripts input or sets values
 * and steps frames before it reads the result. Results come back as the content's anchored y, as
 * the normalized position and as the values the change listener gathered in `reported`.
 */
#include "UiFixture.h"

#include "engine/render/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// A 400 x 400 view onto a 400 x 1200 list that starts at its top, with a
// button in the list's first row.
struct ScrollRectTest : UiFixture {
    ScrollRect* scroll = nullptr;
    Transform* content = nullptr;
    Button* row = nullptr;
    std::vector<glm::vec2> reported;

    void SetUp() override {
        UiFixture::SetUp();
        Object* view = Panel("Scroll", canvas, {0, 0}, {400, 400});
        view->AddComponent<RectMask>();
        Object* list = Rect("Content", view, {0, 0}, {400, 1200});
        content = list->GetTransform();
        // Anchor and pivot at the top centre make anchored y the distance scrolled: 0 shows the
        // top of the list, 1200 - 400 = 800 its end.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        Object* first = Panel("Row", list, {0, -50}, {400, 100});
        first->GetTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        row = first->AddComponent<Button>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](glm::vec2 p) { reported.push_back(p); });
        Frames();
    }
    float Y() const { return content->AnchoredPosition().y; }
};

TEST_F(ScrollRectTest, DraggingMovesTheListWhichGlidesOnWhilePaused) {
    world.SetTimeScale(0);
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    // Window y runs downward, so -200 pixels moves the pointer up and should raise y by about 200.
    Drag({0, 150}, {0, -200}, 4);  // upward, starting on the button
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    float released = Y();  // the finger's way, and a frame or two of glide since the release
    EXPECT_GE(released, 199);
    EXPECT_LT(released, 400);
    Frames(10);
    EXPECT_GT(Y(), released + 10) << "inertia carries it on";
    Frames(200);
    float settled = Y();
    Frames(5);
    EXPECT_EQ(Y(), settled) << "and it comes to rest";
    EXPECT_LE(settled, 800.0f);
    EXPECT_FALSE(reported.empty());
    // Normalized 1 is the top and 0 the end: a y of 200 would give 1 - 200 / 800 = 0.75.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - settled / 800, 1e-3);

    Tap({0, 0});
    Frames();
    EXPECT_EQ(clicks, 0) << "the row has moved out from under the pointer";
    scroll->SetVerticalNormalizedPosition(1);
    // Back at the top, the row's centre lies 200 - 50 = 150 above the view's centre, so this tap
    // lands on it.
    Tap({0, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AFlingLeavesAVelocityThatStopMovementTakesAway) {
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    Drag({0, 150}, {0, -200}, 4);
    glm::vec2 v = scroll->Velocity();
    EXPECT_GT(v.y, 0) << "still gliding upward";
    EXPECT_EQ(v.x, 0) << "a vertical list never moves sideways";
    Frames(5);
    EXPECT_LT(scroll->Velocity().y, v.y) << "and slowing down";
    EXPECT_GT(scroll->Velocity().y, 0);

    scroll->StopMovement();
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    float stopped = Y();
    Frames(5);
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, PastTheEdgeElasticSpringsBackAndClampedStops) {
    scroll->inertia = false;
    Input::Scripted().Press(Px({0, 0}));
    Input::Scripted().Move(Px({0, 0}) + glm::vec2(0, 150));  // pulled down past the top
    // The script ends with the press still held, so the bounds below are read in mid-drag, before
    // any spring back.
    RunScript();
    EXPECT_LT(Y(), -10);
    EXPECT_GT(Y(), -150) << "pulling past the edge is damped";
    Input::Scripted().Release(Px({0, 0}) + glm::vec2(0, 150));
    RunScript();
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.5);

    scroll->movementType = MovementType::Clamped;
    Drag({0, 0}, {0, 150}, 5);
    EXPECT_NEAR(Y(), 0, 1e-3);
    Drag({0, 0}, {0, -2000}, 5);
    EXPECT_NEAR(Y(), 800, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollRectTest, TheWheelAndTheNormalizedPositionMoveIt) {
    Input::Scripted().Wheel(Px({0, 0}), -2);  // toward the player: further down the list
    RunScript();
    EXPECT_NEAR(Y(), 80, 1e-3);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(Y(), 400, 1e-3);
    // The wheel alone would have reported 1 - 80 / 800 = 0.9, so a last value of 0.5 shows that a
    // position set from code reaches the listener too, without another frame.
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-4);
}

// A short row keeps to the side it hangs from: the left, or the right for a
// row pivoted on its right end, wherever it is pushed.
TEST_F(ScrollRectTest, AShortRowKeepsToItsOwnEnd) {
    for (float pivot : {0.0f, 1.0f}) {
        scroll->horizontal = true;
        scroll->vertical = false;
        content->SetSizeDelta({100, 400});
        content->SetAnchors({pivot, 0.5f}, {pivot, 0.5f});
        content->SetPivot({pivot, 0.5f});
        // Pushes the row 120 units inward from its end. The 400-wide view has 300 to spare, so the
        // row would fit there and must still return to 0.
        content->SetAnchoredPosition({pivot == 0 ? 120.0f : -120.0f, 0});
        Frames(60);
        EXPECT_NEAR(content->AnchoredPosition().x, 0, 0.5) << "pivot " << pivot;
    }
}

}  // namespace
