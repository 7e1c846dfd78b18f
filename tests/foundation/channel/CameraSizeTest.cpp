/*
 * Builds a camera object with a size table and checks that the component applies the nearest
 * entry's size and position, or leaves the camera alone when the table is empty. Screen size and
 * fault count are global, so the fixture sets both before each test.
 */
#include "foundation/channel/CameraSize.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

using Qirv::CameraSize::CameraSize;
using Qirv::CameraSize::CameraSizeAsset;

namespace {
struct CameraSizeTest : ::testing::Test {
    engine::World world;
    CameraSizeAsset asset;
    void SetUp() override {
        engine::log::ResetFaults();
        engine::Screen::SetSize(1920, 1080);
        CameraData wide, square;
        wide._width = 16, wide._height = 9, wide._cameraSize = 6, wide._cameraPos = {1, 2, -10};
        square._width = 4, square._height = 3, square._cameraSize = 7, square._cameraPos = {0, 0, -10};
        // The 4:3 entry comes first, so a lookup that just took the first entry would give 7, not
        // 6.
        asset.AllRatio() = {square, wide};
    }
    CameraSize* Make(CameraSizeAsset* a) {
        // The object stays unbuilt until camera and table are in place. The tests run no frame, so
        // the size must already be applied when Make returns.
        engine::Object* o = world.CreateUnbuilt("Main Camera");
        o->AddComponent<engine::Camera>();
        auto* c = o->AddComponent<CameraSize>();
        c->SetAsset(a);
        world.FinishBuilding(o);
        return c;
    }
};
}  // namespace

TEST_F(CameraSizeTest, TheNearestShapeSetsSizeAndPositionOnce) {
    CameraSize* c = Make(&asset);
    EXPECT_EQ(CameraSize::Default(), c);
    EXPECT_NEAR(c->CameraRatio(), 16.f / 9, 1e-4);
    auto* camera = c->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6);
    EXPECT_EQ(c->GetTransform()->Position(), glm::vec3(1, 2, -10));
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(CameraSizeTest, NoUsableEntryLeavesTheCameraAlone) {
    CameraSizeAsset empty;
    CameraSize* c = Make(&empty);
    EXPECT_FLOAT_EQ(c->GetComponent<engine::Camera>()->OrthographicSize(), 5.4f);
    EXPECT_EQ(c->GetTransform()->Position(), glm::vec3(0));
    EXPECT_EQ(engine::log::FaultCount(), 0);
}
