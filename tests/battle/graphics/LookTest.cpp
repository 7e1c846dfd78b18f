/*
 * Checks the parts of the battle code that decide how things look: colour tints, the grey camera,
 * map to screen conversion, the layout of troop sprites, the random value tables and the tower's
 * picture. Most tests put one component in a World, step it by exact fractions of a second and
 * compare the result with numbers worked out by hand. The converter and the table tests need no
 * frames and call the code directly. Some state outlives a single test, namely the resource
 * registry, the table cache and the converter used for troops, so the tests that change it put it
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/formation/Node.h"
#include "battle/graphics/ColorAnimation.h"
#include "battle/graphics/IsometricConverter.h"
#include "battle/graphics/RandomValueAsset.h"
#include "battle/graphics/Tower_Handler.h"
#include "battle/graphics/TroopDistributor.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

struct LookFixture : ::testing::Test {
    World world;
    void SetUp() override {
        log::ResetFaults();
        world.SetMaxDelta(1000);
    }
    void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }
    // Frames of an eighth of a second add up exactly.
    void Run(double seconds, double frame = 0.125) {
        // An eighth has an exact binary form, so "just before the end" and "at the end" can be
        // told apart without a tolerance.
        for (double left = seconds; left > 1e-9; left -= frame) world.Step(std::min(frame, left));
    }
};

void ExpectColor(Color c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-4);
    EXPECT_NEAR(c.g, g, 1e-4);
    EXPECT_NEAR(c.b, b, 1e-4);
    EXPECT_NEAR(c.a, a, 1e-4);
}

struct TintFixture : LookFixture {
    SpriteRenderer* sprite = nullptr;
    ColorAnimation* tint = nullptr;
    // Makes a new unit on each call and points sprite and tint at it; the target colour is opaque
    // red.
    void Make(AnimationCurve curve, float duration, bool resetOnFinish = true) {
        Object* o = world.CreateObject("Unit");
        sprite = o->AddComponent<SpriteRenderer>();
        tint = o->AddComponent<ColorAnimation>();
        tint->SetCurve(curve);
        tint->SetDuration(duration);
        tint->SetToColor({1, 0, 0, 1});
        // Sets the field by name through the type's field list. If no field has this name, nothing
        // is written and the component keeps its default.
        for (auto& f : TypeOf<ColorAnimation>()->fields)
            if (f.name == "resetOnFinish") *static_cast<bool*>(f.at(tint)) = resetOnFinish;
        // A step of no length gives the new component its first frame without using up any tint
        // time.
        world.Step(0.0);
    }
};

// A curve that stays flat gives the target no weight, but the tint still takes its time: it is
// running at 0.5 s and over by 1.1 s, after a duration of 1 s.
TEST_F(TintFixture, FlatDefaultCurveKeepsTheColour) {
    Make(ColorAnimationAsset{}._curve, 1);
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    tint->DoStart();
    Run(0.5);
    ExpectColor(sprite->GetColor(), 0.2f, 0.4f, 0.6f, 1);
    EXPECT_TRUE(tint->IsRunning());
    Run(0.6);
    EXPECT_FALSE(tint->IsRunning());
}

// White to red over 2 s, so at 1 s green and blue are at one half. It still runs at 1.875 s and
// ends on the frame that reaches 2 s, where the flag decides between the starting colour and the
// target.
TEST_F(TintFixture, LineReachesTargetThenRestoresOrStays) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        Make(AnimationCurve::Linear(0, 0, 1, 1), 2, reset);
        tint->DoStart();
        Run(1);
        ExpectColor(sprite->GetColor(), 1, 0.5f, 0.5f, 1);
        Run(0.875);
        EXPECT_TRUE(tint->IsRunning());
        world.Step(0.125);
        EXPECT_FALSE(tint->IsRunning());
        if (reset)
            ExpectColor(sprite->GetColor(), 1, 1, 1, 1);
        else
            ExpectColor(sprite->GetColor(), 1, 0, 0, 1);
    }
}

TEST_F(TintFixture, CurveIsSampledOverItsOwnKeysAndMayOvershoot) {
    // Keys from 0.5 to 2: progress 0 reads 0.5, progress 1 reads 2.
    Make(AnimationCurve::Linear(0.5f, 0.5f, 2, 2), 1);
    sprite->SetColor({0, 0, 0, 1});
    tint->DoStart();
    // Proc takes progress and not seconds. Progress p reads the curve at 0.5 + 1.5p, so from black
    // the red channel goes from 0.5 to 2, and it is not cut off at 1.
    tint->Proc(0);
    ExpectColor(sprite->GetColor(), 0.5f, 0, 0, 1);
    tint->Proc(1);
    ExpectColor(sprite->GetColor(), 2, 0, 0, 1);
}

// A second DoStart takes the present colour as its new start but does not set the clock back. At
// 1.5 s of 2 the weight is 0.75, so green is 0.5 * 0.25 = 0.125. DoReset returns to that newer
// start and leaves the elapsed time alone too, so the last 0.5 s completes the run.
TEST_F(TintFixture, RestartMidRunKeepsElapsedTimeAndTakesTheBlend) {
    Make(AnimationCurve::Linear(0, 0, 1, 1), 2);
    tint->DoStart();
    Run(1);
    tint->DoStart();  // from (1, .5, .5) now, with 1 s already run
    Run(0.5);
    ExpectColor(sprite->GetColor(), 1, 0.125f, 0.125f, 1);
    tint->DoReset();
    ExpectColor(sprite->GetColor(), 1, 0.5f, 0.5f, 1);
    tint->DoStart();
    Run(0.5);
    EXPECT_FALSE(tint->IsRunning());  // 2 s in all
    ExpectColor(sprite->GetColor(), 1, 0.5f, 0.5f, 1);
}

TEST_F(LookFixture, GreyCameraDrawsInGrey) {
    Object* o = world.CreateObject("Camera");
    auto* cam = o->AddComponent<Camera>();
    o->AddComponent<CameraShader>();
    // Holds at once, without a step: adding CameraShader is enough to turn the camera grey.
    EXPECT_TRUE(cam->GreyScale());
}

// With half sizes of 0.5 and 0.25, one step along map x goes right and up, and a further step
// along map y goes left and up: (1, 0) lands on (0.5, 0.25) and (1, 1) on (0, 0.5).
TEST(IsometricConverterTest, MapAndScreenRoundTrip) {
    IsometricConverter c;
    glm::vec2 a = c.MapToScreen({1, 0}), b = c.MapToScreen({1, 1});
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_FLOAT_EQ(a.y, 0.25f);
    EXPECT_FLOAT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(b.y, 0.5f);
    for (glm::vec2 m : {glm::vec2{1, 0}, glm::vec2{1, 1}, glm::vec2{-2.5f, 3}}) {
        glm::vec2 back = c.ScreenToMap(c.MapToScreen(m));
        EXPECT_NEAR(back.x, m.x, 1e-5);
        EXPECT_NEAR(back.y, m.y, 1e-5);
    }
    EXPECT_FLOAT_EQ(c.TILE_WIDTH_HALF(), 0.5f);
    EXPECT_FLOAT_EQ(c.TILE_HEIGHT_HALF(), 0.25f);
    // Compares addresses: Default must hand out one shared converter, not a new one per call.
    EXPECT_EQ(&IsometricConverter::Default(), &IsometricConverter::Default());
}

TEST_F(LookFixture, TroopBlockFillsTheMiddleFirstAndSpreadsCavalry) {
    EXPECT_EQ(TroopDistributor::TroopSizeByType(CharClass::Cav), 2);
    EXPECT_EQ(TroopDistributor::TroopSizeByType(CharClass::Skr), 1);
    EXPECT_FLOAT_EQ(TroopDistributor::TroopPaceByType(CharClass::Cav), 1.2f);
    EXPECT_FLOAT_EQ(TroopDistributor::TroopPaceByType(CharClass::Inf), 1);

    Object* block = world.CreateObject("Block");
    auto* d = block->AddComponent<TroopDistributor>();
    // RefreshPosition writes tile sizes into the converter it points to, so a copy is kept and put
    // back at the end.
    IsometricConverter saved = *d->mConverter;
    d->RefreshPosition();  // nothing to lay out: only the tile size changes
    // The two sizes are the sides of a right triangle with long side 0.9 and an angle of 0.59
    // radians, about 0.748 by 0.501.
    EXPECT_NEAR(d->mConverter->TileWidth, 0.9 * std::cos(0.59), 1e-5);
    EXPECT_NEAR(d->mConverter->TileHeight, 0.9 * std::sin(0.59), 1e-5);
    for (int i = 0; i < 3; ++i) {
        Object* s = world.CreateObject("Soldier");
        s->GetTransform()->SetParent(block->GetTransform());
        d->troops.push_back(Ref<SpriteRenderer>(s->AddComponent<SpriteRenderer>()));
    }
    // A reference, so the expected places below use whatever tile size RefreshPosition has just
    // written.
    const IsometricConverter& c = *d->mConverter;
    for (CharClass cls : {CharClass::Inf, CharClass::Cav}) {
        SCOPED_TRACE(int(cls));
        d->_curType = cls;
        d->RefreshPosition();
        float pace = cls == CharClass::Cav ? 1.2f : 1;
        // Sprite 0 takes slot 10 (column 2, row 2), sprite 2 slot 9 (column 2, row 1).
        glm::vec3 p0 = d->troops[0]->GetTransform()->LocalPosition();
        // Slots run down columns of four, so slot 10 is 2 * 4 + 2. The pace stretches the column
        // only: for cavalry column 2 lies at 2.4 while the row stays 2. Depth is the slot divided
        // by 100, hence 0.10 here and 0.09 for slot 9.
        glm::vec2 e0 = c.MapToScreen({pace * 2, 2});
        EXPECT_NEAR(p0.x, e0.x, 1e-5);
        EXPECT_NEAR(p0.y, e0.y, 1e-5);
        EXPECT_NEAR(p0.z, 0.10, 1e-6);
        glm::vec3 p2 = d->troops[2]->GetTransform()->LocalPosition();
        glm::vec2 e2 = c.MapToScreen({pace * 2, 1});
        EXPECT_NEAR(p2.x, e2.x, 1e-5);
        EXPECT_NEAR(p2.y, e2.y, 1e-5);
        EXPECT_NEAR(p2.z, 0.09, 1e-6);
    }
    *d->mConverter = saved;
}

std::unique_ptr<RandomValueAsset> Table(int seed, int maxValue) {
    auto t = std::make_unique<RandomValueAsset>();
    t->seed = seed;
    t->maxValue = maxValue;
    return t;
}

// Replays the same seed through the engine's generator to pin down both the values and their
// order. The table holds 100 values, and an index outside 0 to 99 gives -1.
TEST(RandomValueAssetTest, TableIsFixedBySeedAndReadInDrawOrder) {
    auto a = Table(7, 1000), b = Table(7, 1000), c = Table(8, 1000);
    EXPECT_EQ(a->GetValue(-1), -1);
    EXPECT_EQ(a->GetValue(100), -1);
    EXPECT_EQ(a->Count(), 100);
    EXPECT_EQ(a->Values(), b->Values());
    EXPECT_NE(a->Values(), c->Values());
    engine::Random r{7};
    for (int k = 0; k < 100; ++k) {
        int v = r.Range(0, 1000);
        EXPECT_EQ(a->GetValue(k), v) << k;
        // The first index runs fastest: draw 37 is found at [7][3].
        EXPECT_EQ(a->Values()[k % 10][k / 10], v);
    }
}

TEST(RandomValueAssetTest, CacheKeepsTheFirstTableForASeed) {
    // Registry and cache are shared by the whole process, so both are emptied before the test and
    // again after it.
    Resources::Reset();
    RandomValueAsset::ClearCache();
    EXPECT_EQ(RandomValueAsset::GetCacheValue(0, 1), -1);  // nothing shipped yet, nothing cached
    RandomValueAsset* first = static_cast<RandomValueAsset*>(Resources::Add(Table(3, 500), "RandomValues/Random.0"));
    // A table that must not be used: a lookup that went by the index of each call would pick it
    // for index 3.
    Resources::Add(Table(4, 500), "RandomValues/Random.3");
    EXPECT_EQ(RandomValueAsset::GetCacheValue(0, 1), first->GetValue(0));
    // Seed 1 is now served by the table named with 0, whatever index asks.
    EXPECT_EQ(RandomValueAsset::GetCacheValue(3, 1), first->GetValue(3));
    EXPECT_EQ(RandomValueAsset::GetCacheValue(100, 1), -1);
    // A unit's look varies by the table's value at its place in the group, in thousandths.
    {
        // The inner block makes the world and its unit go before the cache and the resources are
        // cleared.
        World world;
        auto* unit = world.CreateObject("Unit")->AddComponent<Character>();
        auto node = std::make_shared<Formation::Node>();
        node->SetRandomIndex(3);
        unit->SetNode(node);
        EXPECT_FLOAT_EQ(unit->GraphicVariant(), float(first->GetValue(3)) / 1000.f);
        node->SetRandomIndex(100);  // past the table
        // The -1 for a missing entry is scaled like a normal value, so the variant comes out
        // slightly below zero. Callers must expect that.
        EXPECT_FLOAT_EQ(unit->GraphicVariant(), -0.001f);
    }
    RandomValueAsset::ClearCache();
    Resources::Reset();
}

TEST_F(LookFixture, TowerTakesItsSidePictureAndFallsWhenSpent) {
    Object* o = world.CreateObject("Tower");
    // Inactive until its pictures and its Health are in place, because the tower takes its 300
    // points from that Health.
    o->SetActive(false);
    auto* sr = o->AddComponent<SpriteRenderer>();
    auto* tower = o->AddComponent<Tower_Handler>();
    o->AddComponent<Health>()->SetMaxHp(300);
    auto blue = std::make_unique<Sprite>(), red = std::make_unique<Sprite>();
    tower->towers = {Ref<Sprite>(blue.get()), Ref<Sprite>(red.get())};
    o->SetActive(true);
    world.Step(0.05);
    tower->setGraphics(1);
    EXPECT_EQ(sr->GetSprite(), red.get());
    tower->setGraphics(5);  // no such side: the picture stays
    EXPECT_EQ(sr->GetSprite(), red.get());
    EXPECT_EQ(tower->MaxHealth, 300);
    EXPECT_EQ(tower->currentHealth, 300);
    EXPECT_EQ(o->Tag(), Tags::Character);
    tower->Take_Damage(150);
    EXPECT_EQ(tower->currentHealth, 150);
    // 200 against the remaining 150: damage beyond what is left must also bring the tower down.
    tower->Take_Damage(200);
    // A Ref turns false once its object is destroyed, so it can be asked afterwards, when the
    // plain pointer can no longer be used. The tower still stands after 0.125 s and is gone by
    // 0.375 s, so it falls with a delay.
    Ref<Object> alive(o);
    Run(0.125);
    EXPECT_TRUE(alive);
    Run(0.25);
    EXPECT_FALSE(alive);
}

}  // namespace
