// The jolt a heavy blow gives the battle's camera: the shipped impacts that
// shake it, on the shipped battle camera. The view swings, the stronger
// blow wider, and the camera comes back exactly where it stood; the
// interface canvas follows it, so a control stays put on the screen (and
// under the pointer) while the field shakes.

#include <algorithm>
#include <cmath>

#include "../ShippedContentTest.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

using namespace engine;

namespace {

struct CameraShakeTest : battletest::ShippedContentTest {};

TEST_F(CameraShakeTest, AHeavyBlowShakesTheViewAndLeavesTheCameraAndTheInterfaceInPlace) {
    ASSERT_NO_FATAL_FAILURE(Open(1280, 720));
    Object* camera = Instantiate(std::string("Battle/BattleCamera"));
    ASSERT_TRUE(camera);
    camera->GetTransform()->SetLocalPosition({0, 0, -10});
    ASSERT_EQ(Camera::Main(), camera->GetComponent<Camera>());

    Object* canvasObject = world->CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    Object* button = world->CreateObject("Button");
    button->SetParent(canvasObject, false);
    Transform* rect = button->GetTransform();
    rect->SetIsRect(true);
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({600, -350});
    world->Step(1.0 / 60);
    const glm::vec3 rest = camera->GetTransform()->LocalPosition();
    const glm::vec2 onScreen = canvas->WorldToScreen(rect->Position());

    struct Row {
        const char* impact;
        float least, most;  // how far the view may swing, in world units
    };
    float swung[2] = {0, 0};
    const Row rows[] = {{"Battle/Projectiles/Impacts/Rumble", 0.02f, 0.1f},
                        {"Battle/Projectiles/Impacts/Quake", 0.05f, 0.3f}};
    for (size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(rows[r].impact);
        ASSERT_TRUE(Instantiate(std::string(rows[r].impact)));
        float screenDrift = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world->Step(1.0 / 60);
            const glm::vec3 at = camera->GetTransform()->LocalPosition();
            swung[r] = std::max(swung[r], std::abs(at.x - rest.x));
            EXPECT_EQ(at.y, rest.y);
            const glm::vec2 now = canvas->WorldToScreen(rect->Position());
            screenDrift = std::max(screenDrift, std::max(std::abs(now.x - onScreen.x), std::abs(now.y - onScreen.y)));
        }
        EXPECT_GE(swung[r], rows[r].least);
        EXPECT_LE(swung[r], rows[r].most);
        EXPECT_LT(screenDrift, 0.01f) << "the interface moved on the screen";
        EXPECT_EQ(camera->GetTransform()->LocalPosition(), rest);
    }
    EXPECT_GT(swung[1], swung[0]) << "the strong shake swings wider than the weak one";

    // A second blow mid-shake starts the jolt again from where the camera
    // stood, never from a swung-out place.
    ASSERT_TRUE(Instantiate(std::string("Battle/Projectiles/Impacts/Quake")));
    Advance(0.1);
    ASSERT_TRUE(Instantiate(std::string("Battle/Projectiles/Impacts/Quake")));
    Advance(1);
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), rest);
}

}  // namespace
