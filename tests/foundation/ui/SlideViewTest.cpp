#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiTestKit.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/tutorial/TutorialGate.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"

using namespace Qirv::UI;
using engine::Object;
using G = GestureState;

namespace {

// A camera of half height 5 over a 16:9 screen (half width 8.89), a view at
// the origin and, when asked, a boundary marker of the given size.
struct Map : uikit::WorldTest {
    SlideView* view = nullptr;
    Object* marker = nullptr;

    void Build(glm::vec2 markerSize = {0, 0}, glm::vec3 at = {0, 0, 0}) {
        Object* cam = world.CreateUnbuilt("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(5);
        world.FinishBuilding(cam);
        Object* root = world.CreateUnbuilt("Map");
        root->GetTransform()->SetPosition(at);
        view = root->AddComponent<SlideView>();
        if (markerSize.x > 0) {
            marker = world.CreateUnbuilt("Bounds", root);
            marker->GetTransform()->SetLocalScale(glm::vec3(markerSize, 1));
            uikit::SetRef(view, "boundBox", marker->GetTransform());
        }
        world.FinishBuilding(root);
    }
    void Begin() { view->OnGestureStateChanged(G::Possible, G::Possible); }
    void Drag(glm::vec3 d) {
        view->OnGestureStateChanged(G::Changed, G::Changed);
        view->GestureUpdate(TransformGesture{TransformGesture::Translation, d, 1});
    }
    void Pinch(float factor) {
        view->OnGestureStateChanged(G::Changed, G::Changed);
        view->GestureUpdate(TransformGesture{TransformGesture::Scaling, glm::vec3(0), factor});
    }
    void Lift() { view->OnGestureStateChanged(G::Ended, G::Changed); }
    glm::vec3 Pos() const { return view->GetTransform()->Position(); }
};

TEST_F(Map, AFlickSlidesOnWithFadingSpeedThenRests) {
    Build();
    Begin();
    Drag({0.2f, 0, 0});
    EXPECT_FLOAT_EQ(Pos().x, 0.2f);
    Lift();
    EXPECT_EQ(view->State(), SlideView::TransformerState::Automatic);
    view->OnFrameFinished();
    EXPECT_NEAR(Pos().x, 0.4f, 1e-6);
    view->OnFrameFinished();
    EXPECT_NEAR(Pos().x, 0.59f, 1e-6);
    view->OnFrameFinished();
    EXPECT_NEAR(Pos().x, 0.7705f, 1e-5);
    int frames = 3;
    while (view->State() != SlideView::TransformerState::Idle && frames < 1000) {
        view->OnFrameFinished();
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    EXPECT_NEAR(Pos().x, 0.2f + 0.2f / 0.05f, 1e-3);  // 0.2 plus the geometric series
}

TEST_F(Map, PinchesResistPastTheRangeAndBounceBackAfterwards) {
    Build();
    view->SetScale(1.95f);
    Begin();
    Pinch(1.1f);  // 2.145: beyond the overshoot, ignored
    EXPECT_FLOAT_EQ(view->TargetScale().x, 1.95f);
    EXPECT_FLOAT_EQ(view->BouncingScale(), 1.95f);
    Pinch(1.05f);  // 2.0475: eased
    EXPECT_NEAR(view->TargetScale().x, 1.9626f, 1e-3);
    for (int i = 0; i < 15; ++i) Pinch(1.02f);
    ASSERT_GT(view->TargetScale().x, 2.f);
    // The last scale inside the range, before the eased zoom carried it past.
    EXPECT_GT(view->BouncingScale(), 1.95f);
    EXPECT_LE(view->BouncingScale(), 2.f);
    Lift();
    view->OnFrameFinished();
    EXPECT_EQ(view->State(), SlideView::TransformerState::Idle);  // a zoom stops the slide at once
    for (int i = 0; i < 60; ++i) view->OnFrameFinished();
    EXPECT_LE(view->TargetScale().x, 2.f);
    EXPECT_EQ(view->BouncingScale(), 0);
    EXPECT_LE(view->GetTransform()->LocalScale().x, 2.f);
}

TEST_F(Map, ABounceToTheLimitItselfArrivesAndLetsGo) {
    Build();
    view->SetScale(2);
    Begin();
    Pinch(1.04f);  // leaves the range from exactly its edge
    Pinch(1.04f);
    Lift();
    int frames = 0;
    while (view->BouncingScale() != 0 && frames < 2000) {
        view->OnFrameFinished();
        ++frames;
    }
    EXPECT_LT(frames, 2000);
    EXPECT_FLOAT_EQ(view->TargetScale().x, 2);
    // Once it has arrived the bounce no longer holds the position.
    view->SetPositon({3, 1, 0});
    view->OnFrameFinished();
    EXPECT_FLOAT_EQ(Pos().x, 3);
}

TEST_F(Map, TheMarkerKeepsTheScreenCovered) {
    struct Case {
        glm::vec2 marker;
        glm::vec3 drag;
        glm::vec3 expected;
    };
    float hw = 5.f * 1920 / 1080;
    for (Case c : {Case{{40, 20}, {-100, 0, 0}, {-(20 - hw), 0, 0}},  // dragged far left: right edge on the screen's
                   {{40, 20}, {0, 50, 0}, {0, 10 - 5, 0}},            // dragged up: bottom edge on the screen's
                   {{10, 20}, {3, 0, 0}, {-hw + 5, 0, 0}},            // narrower than the screen: on the left edge
                   {{40, 6}, {0, 2, 0}, {0, -5 + 3, 0}}}) {           // lower than the screen: on the bottom edge
        world.~World();
        new (&world) engine::World();
        Build(c.marker);
        Begin();
        Drag(c.drag);
        EXPECT_NEAR(Pos().x, c.expected.x, 1e-4) << c.marker.x << "x" << c.marker.y;
        EXPECT_NEAR(Pos().y, c.expected.y, 1e-4) << c.marker.x << "x" << c.marker.y;
    }
}

// Zooming out at an edge, within the range or into its rubber band, by
// pinch or by wheel, keeps the marker over the whole screen as a drag does.
TEST_F(Map, ZoomingOutAtAnEdgeKeepsTheScreenCovered) {
    const float hw = 5.f * 1920 / 1080, hh = 5;
    for (float start : {1.5f, 1.f}) {
        world.~World();
        new (&world) engine::World();
        Build({40, 20});
        view->SetScale(start);
        Begin();
        Drag({-100, -100, 0});  // to the lower right corner
        for (int i = 0; i < 8; ++i) {
            Pinch(1 / 1.06f);
            const float s = view->GetTransform()->LocalScale().x;
            EXPECT_GE(Pos().x + 20 * s, hw - 1e-4f) << "from " << start << ", step " << i;
            EXPECT_GE(Pos().y + 10 * s, hh - 1e-4f) << "from " << start << ", step " << i;
        }
        Lift();
    }
}

TEST_F(Map, PlacingFromCodeIsNotClampedUntilTheNextGesture) {
    Build({20, 12});
    view->SetPositon({50, 0, 0});
    EXPECT_FLOAT_EQ(Pos().x, 50);
    Begin();
    Drag({0.01f, 0, 0});
    EXPECT_LT(Pos().x, 2);
}

TEST_F(Map, ASmoothMoveReachesItsPointAndCallsBack) {
    Build();
    bool done = false;
    view->SetPositionSlowly({3, 0, 0}, 0.5f, [&] { done = true; });
    Frames(8);
    EXPECT_GT(Pos().x, 0);
    EXPECT_LT(Pos().x, 3);
    Frames(12);
    EXPECT_FLOAT_EQ(Pos().x, 3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(view->TargetPosition().x, 0);  // only the transform moves
}

TEST_F(Map, ASmoothMoveWeighsTheTimeScaleOnTopOfGameTime) {
    Build();
    world.SetTimeScale(0.5f);
    bool done = false;
    view->SetPositionSlowly({3, 0, 0}, 0.5f, [&] { done = true; });
    Frames(45);  // a quarter of the move's game time each second: 60 frames
    EXPECT_LT(Pos().x, 3);
    EXPECT_FALSE(done);
    Frames(17);
    EXPECT_FLOAT_EQ(Pos().x, 3);
    EXPECT_TRUE(done);
}

struct Node : Map {
    SlideViewChild* child = nullptr;
    int selects = 0, deselects = 0;
    void SetUp() override {
        Map::SetUp();
        Qirv::Tutorial::TutorialGate::Reset();
    }
    void TearDown() override {
        Qirv::Tutorial::TutorialGate::Reset();
        Map::TearDown();
    }
    void BuildNode(const char* name) {
        Build();
        Object* o = world.CreateUnbuilt(name, view->GetObject());
        child = o->AddComponent<SlideViewChild>();
        child->onSelect.AddListener([this] { ++selects; });
        child->onDeselect.AddListener([this] { ++deselects; });
        world.FinishBuilding(o);
    }
};

TEST_F(Node, PressAndReleaseSelectAndBounce) {
    BuildNode("Stage 1");
    child->OnPress();
    EXPECT_EQ(view->CurrentSelectedChild(), child);
    for (int i = 0; i < 10; ++i) child->Step(1.f / 30);
    EXPECT_FLOAT_EQ(child->curScale, 0.95f);
    child->OnRelease();
    EXPECT_EQ(selects, 1);
    EXPECT_TRUE(child->bouncedOut);
    for (int i = 0; i < 60; ++i) child->Step(1.f / 30);
    EXPECT_FLOAT_EQ(child->curScale, 1);
    view->Deselect();
    EXPECT_EQ(deselects, 1);
}

TEST_F(Node, ADragStartedOnANodeIsTheMapsUntilItEnds) {
    BuildNode("Stage 1");
    Begin();
    child->OnPress();
    child->OnDragStarted();
    EXPECT_FALSE(child->Collider());
    Drag({0.5f, 0, 0});
    Lift();
    EXPECT_TRUE(child->Collider());
    EXPECT_FALSE(child->clicked);
    child->OnRelease();  // after the map took it: no select
    EXPECT_EQ(selects, 0);
}

// By real input, through the frame's gestures: a press that moves past the
// pan threshold is the map's and its release selects nothing, whatever it
// started on and wherever it ends; a tap, even a shaky one, still selects.
TEST_F(Node, OnlyAPressThatStaysPutSelects) {
    struct Case {
        const char* what;
        glm::vec2 from, by;
        bool andBack;  // returns to where it went down before the release
        int selects;
    };
    const glm::vec2 node{960, 540};  // the node sits under the camera's eye
    for (Case c : {Case{"a tap", node, {0, 0}, false, 1},
                   {"a shaky tap", node, {4, 3}, false, 1},
                   {"a drag from the node", node, {-300, 0}, false, 0},
                   {"a drag from the node and back onto it", node, {-200, 0}, true, 0},
                   {"a drag on open ground", {300, 200}, {-300, 0}, false, 0}}) {
        world.~World();
        new (&world) engine::World();
        engine::Input::Reset();
        selects = 0;
        BuildNode("Stage 1");
        engine::EventSystem::Current();
        engine::ScriptedInput& input = engine::Input::Scripted();
        if (c.andBack) {
            input.Press(c.from);
            input.Move(c.from + c.by);
            input.Move(c.from);
            input.Release(c.from);
        } else {
            input.Drag(c.from, c.by);
        }
        float leftmost = 0;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            leftmost = std::min(leftmost, Pos().x);
        }
        EXPECT_FALSE(input.Busy()) << c.what;
        EXPECT_EQ(selects, c.selects) << c.what;
        // A drag moves the map with the pointer (300 px is 2.78 units here).
        if (c.by.x < -100)
            EXPECT_LT(leftmost, -1.5f) << c.what;
        else
            EXPECT_EQ(Pos().x, 0) << c.what;
        EXPECT_FALSE(child->clicked) << c.what;
    }
}

TEST_F(Node, TheTutorialDecidesWhetherANodeSelects) {
    BuildNode("Stage 1");
    Object* overlay = world.CreateObject("Tutorial");
    Qirv::Tutorial::TutorialGate::SetOverlay(overlay);
    Qirv::Tutorial::TutorialGate::WaitForButtonTouch("Stage 2", nullptr);
    child->DoSelect();
    EXPECT_EQ(selects, 0);
    Qirv::Tutorial::TutorialGate::WaitForButtonTouch("Stage 1", nullptr);
    child->DoSelect();
    EXPECT_EQ(selects, 1);
    // Known to the tutorial by another name, the first question by object name is refused.
    child->overrideMessage = "Node.First";
    Qirv::Tutorial::TutorialGate::WaitForButtonTouch("Node.First", nullptr);
    child->DoSelect();
    EXPECT_EQ(selects, 1);
}

TEST_F(Node, TwoProgrammedPressesBothCallBackWhenTheSecondEnds) {
    BuildNode("Stage 1");
    int first = 0, second = 0;
    child->AutoBounce(0.2f, [&] { ++first; });
    child->Step(0.1f);
    child->AutoBounce(0.2f, [&] { ++second; });
    child->Step(0.1f);
    EXPECT_EQ(first + second, 0);
    child->Step(0.15f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
