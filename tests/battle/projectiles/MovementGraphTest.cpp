/*
 * Flies MovementGraph objects through a small world in fixed time steps and compares position,
 * tilt, life time and the finish event with values worked out by hand. The flight fixture launches
 * each graph, counts finish events and fails a test that logged a fault. Further tests cover the
 * shadow and the stuck arrow, which follow another object, and the settings in ProjectileAsset,
 * both as defaults and as read from YAML.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../engine/core/FieldAccess.h"
#include "battle/BattleTimeManager.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/MovementGraphShadow.h"
#include "battle/projectiles/MovementStuck.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "data/catalogue/Configs.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/YamlReader.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

using testing_support::SetField;

// Builds a tent-shaped curve: 0 at both ends and `value` at time `at`. Linear keys make points in
// between plain proportions, so Peak(0.5, 0.3) gives 0.12 at 0.2. `at` must lie strictly between 0
// and 1, or two keys share a time.
AnimationCurve Peak(float at, float value) {
    AnimationCurve c;
    for (auto [t, v] : {std::pair{0.f, 0.f}, {at, value}, {1.f, 0.f}}) {
        Keyframe k;
        k.time = t;
        k.value = v;
        k.interpolation = KeyInterpolation::Linear;
        c.AddKey(k);
    }
    return c;
}

// Holds one world per test. `finished` is shared by every flight launched in the test, so it
// counts finishes, not which flight finished.
struct FlightTest : ::testing::Test {
    World world;
    int finished = 0;

    void SetUp() override {
        log::ResetFaults();
        // The tests step by up to half a second, so the limit on a frame's length is set well
        // above that.
        world.SetMaxDelta(10);
        world.CreateObject("Clock")->AddComponent<BattleTimeManager>();
    }
    void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }

    /// A graph set up the way a template and its creator would: designer
    /// fields first, then the end points, then activated.
    template <class Configure>
    MovementGraph* Launch(glm::vec3 from, glm::vec3 to, Configure configure) {
        Object* o = world.CreateObject("Arrow");
        // The object stays inactive while `configure` writes the fields, so the graph first
        // becomes active with its final settings.
        o->SetActive(false);
        auto* g = o->AddComponent<MovementGraph>();
        configure(g);
        o->SetActive(true);
        g->SetStartPoint(from);
        g->SetEndPoint(to);
        // Starts the flight itself, which is separate from activating the object above; the end
        // points must be known by now, because the life time can be read straight after Launch.
        g->SetActive(true);
        g->MovementFinished().AddListener([this] { ++finished; });
        return g;
    }
    MovementGraph* Launch(glm::vec3 from, glm::vec3 to) {
        return Launch(from, to, [](MovementGraph*) {});
    }
    static glm::vec3 At(MovementGraph* g) { return g->GetTransform()->Position(); }
};

}  // namespace

// An unconfigured flight lasts one second, so four steps of 0.25 cover the four units. The event
// must wait for the fifth step: a listener then finds the projectile already drawn at its target.
TEST_F(FlightTest, StraightFlightArrivesThenFinishesOnceOnTheNextFrame) {
    MovementGraph* g = Launch({0, 0, 0}, {4, 0, 0});
    for (float x : {1.f, 2.f, 3.f, 4.f}) {
        world.Step(0.25);
        EXPECT_NEAR(At(g).x, x, 1e-5);
        EXPECT_NEAR(At(g).y, 0, 1e-6);
        EXPECT_EQ(finished, 0);
    }
    world.Step(0.25);
    EXPECT_EQ(finished, 1);
    // Further frames show that the event does not repeat and that the object rests at the end
    // point.
    for (int i = 0; i < 3; ++i) world.Step(0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(At(g).x, 4, 1e-5);
}

// The curve value is multiplied by the horizontal distance before it is added to the height.
// Halfway, 0.3 times a distance of 4 lifts the path by 1.2, from 0.5 to 1.7.
TEST_F(FlightTest, TheCurveLiftsThePathByTheHorizontalDistance) {
    MovementGraph* g =
        Launch({1, 0.5f, 0.25f}, {5, 0.5f, 0}, [](MovementGraph* m) { SetField(m, "curve", Peak(0.5f, 0.3f)); });
    world.Step(0.5);
    EXPECT_NEAR(At(g).x, 3, 1e-5);
    EXPECT_NEAR(At(g).y, 0.5f + 0.3f * 4, 1e-5);
    EXPECT_NEAR(At(g).z, 0.5f, 1e-6);  // the start height, counted twice
}

TEST_F(FlightTest, LeftAndRightFlightsTiltAsMirrorImages) {
    MovementGraph* right =
        Launch({0, 0, 0}, {4, 0, 0}, [](MovementGraph* m) { SetField(m, "curve", Peak(0.5f, 0.3f)); });
    MovementGraph* left =
        Launch({0, 0, 0}, {-4, 0, 0}, [](MovementGraph* m) { SetField(m, "curve", Peak(0.5f, 0.3f)); });
    // A fifth of the way is still on the rising half of the curve, where the slope is constant and
    // the tilt is not zero.
    world.Step(0.2);
    EXPECT_GT(right->Rotation(), 1);
    // The left flight gets the mirrored angle, about -31 degrees, not its true heading of about
    // 149, so code that draws it must not expect a full turn.
    EXPECT_NEAR(left->Rotation(), -right->Rotation(), 1e-4);
    EXPECT_NEAR(right->GetTransform()->LocalEuler().z, right->Rotation(), 1e-4);
    // Slope 0.3 / 0.5 on the way up: atan(0.6).
    EXPECT_NEAR(right->Rotation(), std::atan(0.6f) * 180 / 3.14159265f, 0.01);
}

// Covers the ways a life time or end point is derived. With useVelocity it is distance over speed,
// so 6 / 3 gives 2 seconds; a speed of 0 gives 6, as if the speed were 1, instead of dividing by
// zero. A set time below zero is raised to 0.001.
TEST_F(FlightTest, LifeTimeFromSpeedSetTimeOrFixedRange) {
    MovementGraph* fast = Launch({0, 0, 0}, {6, 0, 0}, [](MovementGraph* m) {
        SetField(m, "useVelocity", true);
        SetField(m, "velocity", 3.f);
    });
    MovementGraph* still = Launch({0, 0, 0}, {6, 0, 0}, [](MovementGraph* m) {
        SetField(m, "useVelocity", true);
        SetField(m, "velocity", 0.f);
    });
    MovementGraph* none = Launch({0, 0, 0}, {1, 0, 0}, [](MovementGraph* m) { SetField(m, "time", -2.f); });
    MovementGraph* ranged = Launch({0, 0, 0}, {10, 0, 0}, [](MovementGraph* m) {
        SetField(m, "useFixRange", true);
        SetField(m, "range", 4.f);
    });
    MovementGraph* follower = Launch({0, 0, 0}, {10, 0, 0});
    MovementGraph* here = Launch({2, 2, 0}, {2, 2, 0}, [](MovementGraph* m) {
        SetField(m, "useFixRange", true);
        SetField(m, "range", 4.f);
    });
    EXPECT_FLOAT_EQ(none->LifeTime(), 0.001f);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(fast->LifeTime(), 2);
    EXPECT_FLOAT_EQ(still->LifeTime(), 6);
    // A fixed range keeps the direction but replaces the distance: aimed at 10 with range 4, the
    // flight ends at 4.
    EXPECT_EQ(ranged->EndPoint(), glm::vec3(4, 0, 0));
    // Start and end coincide, so there is no direction to stretch along; the end point must stay
    // put and not become NaN.
    EXPECT_EQ(here->EndPoint(), glm::vec3(2, 2, 0));
    // A later change of target moves the end of an ordinary flight but is ignored by one with a
    // fixed range.
    ranged->UpdateEndPoint({0, 9, 0});
    follower->UpdateEndPoint({0, 9, 0});
    EXPECT_EQ(ranged->EndPoint(), glm::vec3(4, 0, 0));
    EXPECT_EQ(follower->EndPoint(), glm::vec3(0, 9, 0));

    // A flight shorter than a frame lasts one frame and a little.
    MovementGraph* blink = Launch({0, 0, 0}, {0.01f, 0, 0}, [](MovementGraph* m) { SetField(m, "useVelocity", true); });
    world.Step(0.1);
    // The frame of 0.1 plus the minimum of 0.001.
    EXPECT_NEAR(blink->LifeTime(), 0.101f, 1e-6);
}

TEST_F(FlightTest, FlightTimesVaryOnlyWhenRandomVariationIsOn) {
    auto spread = [](MovementGraph* m) {
        SetField(m, "time", 2.f);
        SetField(m, "tolerances", 0.5f);
    };
    EXPECT_FLOAT_EQ(Launch({0, 0, 0}, {1, 0, 0}, spread)->LifeTime(), 2);
    // A global switch that outlives this test. The checks before it is switched back are
    // non-fatal, so the reset is always reached and later tests see fixed times again.
    Configs::USE_RANDOM_VAR = true;
    bool varied = false;
    for (int i = 0; i < 20; ++i) {
        float t = Launch({0, 0, 0}, {1, 0, 0}, spread)->LifeTime();
        EXPECT_GE(t, 1.5f);
        EXPECT_LE(t, 2.5f);
        // One draw could land on 2 by chance, so it is enough that one of the twenty differs.
        varied = varied || t != 2;
    }
    Configs::USE_RANDOM_VAR = false;
    EXPECT_TRUE(varied);
}

TEST_F(FlightTest, AnInactiveOrPausedFlightDoesNotMove) {
    MovementGraph* g = Launch({0, 0, 0}, {4, 0, 0});
    g->SetActive(false);
    world.Step(0.25);
    EXPECT_EQ(g->Tick(), 0);
    g->SetActive(true);
    world.SetTimeScale(0);
    world.Step(0.25);
    EXPECT_EQ(g->Tick(), 0);
    world.SetTimeScale(2);
    world.Step(0.25);
    // A step of 0.25 at double time scale adds 0.5; the earlier inactive and paused steps added
    // nothing.
    EXPECT_FLOAT_EQ(g->Tick(), 0.5f);
    // Takes elapsed time and life time: 0.5 of 2 is a quarter of the way, so x is 1 of 4.
    EXPECT_EQ(g->EvaluatePosition(0.5f, 2), glm::vec3(1, 0, 0));
}

// The shadow runs straight between its own two points at the flight's progress and ignores the
// curve: halfway it is still at height -1 while the flight is at its peak.
TEST_F(FlightTest, ShadowSlidesUnderTheFlightAndGoesWithIt) {
    MovementGraph* g = Launch({0, 0, 0}, {4, 0, 0}, [](MovementGraph* m) { SetField(m, "curve", Peak(0.5f, 0.3f)); });
    Object* so = world.CreateObject("Shadow");
    auto* shadow = so->AddComponent<MovementGraphShadow>();
    shadow->Attach(g);
    shadow->SetStartPosition({0, -1, 0});
    shadow->SetEndPosition({4, -1, 2});
    world.Step(0.5);
    EXPECT_NEAR(so->GetTransform()->Position().x, 2, 1e-5);
    EXPECT_NEAR(so->GetTransform()->Position().y, -1, 1e-5);
    EXPECT_NEAR(so->GetTransform()->Position().z, 1, 1e-5);

    Ref<Object> shadowRef(so);
    Object::Destroy(g->GetObject());
    // Two frames leave room for the flight to go first and for the shadow to follow it.
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_FALSE(shadowRef);
}

// The offset (0.5, 1) is taken when the target is set, so both objects must be placed before that
// call. Once the target is destroyed the arrow stays where it was.
TEST_F(FlightTest, StuckObjectKeepsItsOffsetFromItsTarget) {
    Object* unit = world.CreateObject("Unit");
    unit->GetTransform()->SetPosition({1, 1, 0});
    Object* arrow = world.CreateObject("Arrow");
    arrow->GetTransform()->SetPosition({1.5f, 2, 0});
    auto* stuck = arrow->AddComponent<MovementStuck>();
    stuck->SetTarget(unit->GetTransform());
    unit->GetTransform()->SetPosition({3, 0, 0});
    world.Step(0.1);
    EXPECT_EQ(arrow->GetTransform()->Position(), glm::vec3(3.5f, 1, 0));
    Object::Destroy(unit);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(arrow->GetTransform()->Position(), glm::vec3(3.5f, 1, 0));
}

TEST(ProjectileAssetTest, DefaultsOfANewSetting) {
    ProjectileAsset a;
    EXPECT_EQ(a.TargetAmount(), 1u);
    EXPECT_TRUE(a.TargetDistinct());
    EXPECT_FALSE(a.TargetLock());
    EXPECT_EQ(a.ExplodeAOE_Type(), AOEType::None);
    EXPECT_EQ(a.ExplodeTimes(), 1.f);
    EXPECT_FLOAT_EQ(a.ExplodeInterval(), 0.1f);
    EXPECT_EQ(a.FinishAction(), FinishedAction::Destroy);
    // A new setting has no damage over time, so callers must check for null.
    EXPECT_EQ(a.GetDamageOvertime(), nullptr);
    a.SetTargetAmount(3);
    EXPECT_EQ(a.TargetAmount(), 3u);
}

TEST(ProjectileAssetTest, DesignersWriteItInContent) {
    log::ResetFaults();
    // There is no fixture here to register the type, and the loader needs it to resolve the `type`
    // entry in the text.
    RegisterTypeInfo(TypeOf<ProjectileAsset>());
    ContentNode root;
    YamlError error;
    ASSERT_TRUE(YamlReader::ReadText(R"(type: ProjectileAsset
targetAmount: 3
targetFollowing: true
explAOEType: Rect
explAOERadXY: [0.5, 0.25]
explodeTimes: 2
finishAction: Explode
useDamageOT: true
damageOvertime: {impactTimes: 2, turnInterval: 3, valuePercent: 0.5}
)",
                                     "Stone.yaml", root, error));
    auto asset = ContentLoader::FromYaml(root, "Projectiles/Stone");
    // Only borrows the object; `asset` must stay alive while `p` is used.
    auto* p = dynamic_cast<ProjectileAsset*>(asset.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TargetAmount(), 3u);
    EXPECT_TRUE(p->TargetFollowing());
    EXPECT_EQ(p->ExplodeAOE_Type(), AOEType::Rect);
    EXPECT_EQ(p->ExplodeAOE_RadiusXY(), glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(p->ExplodeTimes(), 2.f);
    EXPECT_EQ(p->FinishAction(), FinishedAction::Explode);
    ASSERT_NE(p->GetDamageOvertime(), nullptr);
    EXPECT_EQ(p->GetDamageOvertime()->ImpactTimes(), 2);
    EXPECT_EQ(p->GetDamageOvertime()->TurnInterval(), 3);
    EXPECT_FLOAT_EQ(p->GetDamageOvertime()->ValuePercent(), 0.5f);
    EXPECT_EQ(log::FaultCount(), 0);
}
