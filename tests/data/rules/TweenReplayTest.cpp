/*
 * Checks which tweens of a unit's children start when one is asked for by id, and that they can be
 * replayed. Mover builds each child with a tween that waits for a call, so movement along x shows
 * which one ran. The unit is finished only after its children are attached, and then Run lets time
 * pass.
 */
#include "data/rules/TweenReplay.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/text/TweenAnimationMove.h"

namespace {

struct TweenReplayTest : ::testing::Test {
    void SetUp() override { engine::log::ResetFaults(); }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    /// A child of the unit that moves one unit along x when played.
    engine::Object* Mover(const char* id, bool active = true) {
        engine::Object* o = world.CreateUnbuilt(id, unit);
        engine::Object* marker = world.CreateUnbuilt(std::string(id) + "Marker");
        marker->GetTransform()->SetPosition({1, 0, 0});
        auto* move = o->AddComponent<TweenAnimationMove>();
        move->id = id;
        move->target = marker->GetTransform();
        move->duration = 0.2f;
        move->autoPlay = false;
        move->autoKill = false;
        o->SetActive(active);
        world.FinishBuilding(marker);
        return o;
    }
    void Run() {
        // Half a second in all, well past the 0.2 seconds a move lasts.
        for (int i = 0; i < 5; ++i) world.Step(0.1);
    }
    static float X(engine::Object* o) { return o->GetTransform()->Position().x; }

    // Declared before unit, whose initializer already uses it.
    engine::World world;
    engine::Object* unit = world.CreateUnbuilt("Unit");
};

TEST_F(TweenReplayTest, OnlyTheFirstActiveTweenOfThatIdReplays) {
    engine::Object* fade = Mover("FadeOut");
    engine::Object* shake = Mover("DamgeShake");
    engine::Object* hidden = Mover("Hidden", false);
    world.FinishBuilding(unit);
    Run();
    EXPECT_EQ(X(fade), 0);

    GameUtils::PlayTween(unit, "DamgeShake");
    Run();
    EXPECT_NEAR(X(shake), 1, 1e-4);
    EXPECT_EQ(X(fade), 0);

    GameUtils::PlayTween(unit, "Hidden");  // inactive objects are not searched
    GameUtils::PlayTween(unit, "Nothing");
    Run();
    EXPECT_EQ(X(hidden), 0);

    GameUtils::PlayTweenMove(unit);
    Run();
    EXPECT_NEAR(X(fade), 1, 1e-4);

    GameUtils::PlayTween(nullptr, "FadeOut");
    GameUtils::PlayTween(unit);  // both start again from where they began
    // One step covers half of the move's time; the wide tolerance leaves room for easing.
    world.Step(0.1);
    EXPECT_NEAR(X(fade), 0.5, 0.3);
    EXPECT_NEAR(X(shake), 0.5, 0.3);
}

}  // namespace
