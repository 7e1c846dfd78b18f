/*
 * Checks particle emission and ageing, and the strip a trail builds, by stepping a test world and
 * reading the results back. Make gives a system a seed and default ranges and restarts it; tests
 * then narrow those settings until counts and positions can be worked out by hand. Time moves
 * through world.Step, or through Simulate for a single system. The list behind
 * ParticleSystem::Enabled is static, so the tests share it.
 */
#include "AnimTestKit.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"

using namespace animtest;

namespace {
struct ParticleFixture : WorldFixture {
    // The defaults are ranges, so that different seeds give visibly different particles. The
    // returned system is already playing at 20 particles a second; a test that wants an exact
    // count has to set rateOverTime to 0 before it steps.
    ParticleSystem* Make(const char* name, uint32_t seed) {
        Object* o = world.CreateObject(name);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->seed = seed;
        ps->startLifetime = {1, 2};
        ps->startSpeed = {1, 3};
        ps->startSize = {0.5f, 1};
        ps->startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        ps->rateOverTime = 20;
        ps->Stop(true);
        ps->Play();  // after the seed, so the stream starts from it
        return ps;
    }
    // Flattens x, y, size and red in list order, so comparing two snapshots compares the count,
    // the order and the exact values.
    static std::vector<float> Snapshot(const ParticleSystem& ps) {
        std::vector<float> out;
        for (const Particle& p : ps.Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size, p.color.r});
        return out;
    }
};
}  // namespace

TEST_F(ParticleFixture, TheSameSeedGivesTheSameEffect) {
    ParticleSystem* a = Make("A", 7);
    ParticleSystem* b = Make("B", 7);
    ParticleSystem* c = Make("C", 8);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 30);
    ASSERT_GT(a->particleCount(), 10);
    EXPECT_EQ(Snapshot(*a), Snapshot(*b));
    EXPECT_NE(Snapshot(*a), Snapshot(*c));
    for (const Particle& p : a->Particles()) {
        EXPECT_GE(p.lifetime, 1);
        EXPECT_LT(p.lifetime, 2);
        EXPECT_GE(p.startSize, 0.5f);
        // One random factor blends red into blue, so the two add up to 1; separate factors for the
        // channels could exceed it.
        EXPECT_LE(p.color.r + p.color.b, 1.0001f);
    }
}

TEST_F(ParticleFixture, CountStaysWithinTheLimitAndRateAndBurstsAddUp) {
    ParticleSystem* ps = Make("Spray", 1);
    ps->maxParticles = 15;
    ps->startLifetime = {10, 10};
    // Three seconds at 20 a second would make 60, and with a life of 10 none die, so it is the
    // limit that holds the count at 15.
    for (int i = 0; i < 60; ++i) world.Step(0.05);
    EXPECT_EQ(ps->particleCount(), 15);

    ParticleSystem* bursts = Make("Bursts", 2);
    bursts->rateOverTime = 0;
    bursts->looping = true;
    bursts->duration = 1;
    bursts->startLifetime = {100, 100};
    // The second burst gives 2 particles three times, 0.1 apart: at 0.5, 0.6 and 0.7 of a cycle.
    bursts->bursts = {{0, 5}, {0.5f, 2, 3, 0.1f}};
    bursts->Stop(true);
    bursts->Play();
    world.Step(3.5);  // one long frame over three whole cycles and half of the fourth
    // Four cycle starts give 20 and three whole cycles give 18. The fourth cycle has reached just
    // the first repeat, due exactly at 3.5, for 2 more: 40 in all.
    EXPECT_EQ(bursts->particleCount(), 4 * 5 + 3 * 6 + 2);
}

TEST_F(ParticleFixture, OneShotFinishesStopsAndCanDestroyItself) {
    ParticleSystem* ps = Make("Puff", 3);
    ps->looping = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 8}};
    ps->startLifetime = {0.3f, 0.3f};
    ps->autoDestroy = true;
    ps->gravity = 10;
    ps->startSpeed = {0, 0};
    // The Ref turns false once the object is destroyed, so it watches the object without keeping
    // it alive.
    Ref<Object> holder(ps->GetObject());
    world.Step(0.1);
    EXPECT_EQ(ps->particleCount(), 8);
    world.Step(0.1);
    // The speed is 10 * 0.1, a single step's worth: the step that bore the burst added no fall.
    EXPECT_NEAR(ps->Particles()[0].velocity.y, -1, 1e-4);  // falling
    EXPECT_TRUE(ps->isPlaying());
    // With autoDestroy on, the end of play would take the object away before the checks below and
    // the second run.
    ps->autoDestroy = false;
    ps->Simulate(0.2f);  // by hand: the last particles die and play ends
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(holder);

    ps->autoDestroy = true;
    ps->bursts = {{0, 2}};
    ps->Play();
    world.Step(0.25);  // the burst, then the end of emission
    EXPECT_TRUE(holder);
    world.Step(0.5);
    EXPECT_FALSE(holder);  // gone at the end of the frame it finished in
}

TEST_F(ParticleFixture, LocalParticlesFollowTheSystemAndWorldOnesStay) {
    ParticleSystem* local = Make("Local", 4);
    ParticleSystem* inWorld = Make("World", 4);
    inWorld->simulationSpace = SimulationSpace::World;
    for (ParticleSystem* ps : {local, inWorld}) {
        ps->rateOverTime = 0;
        ps->startSpeed = {0, 0};
        // Both particles are born at the origin before the systems move. A local one keeps its
        // place relative to the system, a world one keeps a fixed point, and WorldPosition
        // accounts for the difference.
        ps->Emit(1);
    }
    for (ParticleSystem* ps : {local, inWorld}) ps->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_NEAR(local->WorldPosition(local->Particles()[0]).x, 10, 1e-4);
    EXPECT_NEAR(inWorld->WorldPosition(inWorld->Particles()[0]).x, 0, 1e-4);
}

TEST_F(ParticleFixture, TheDrawListHoldsEnabledSystemsOnActiveObjects) {
    ParticleSystem* a = Make("A", 1);
    ParticleSystem* b = Make("B", 1);
    auto listed = [](ParticleSystem* ps) {
        auto& l = ParticleSystem::Enabled();
        return std::count(l.begin(), l.end(), ps);
    };
    EXPECT_EQ(listed(a) + listed(b), 2);
    a->GetObject()->SetActive(false);
    b->SetEnabled(false);
    EXPECT_EQ(listed(a) + listed(b), 0);
    // Puts a back on the list first, so that its removal below is down to Destroy and not to the
    // earlier deactivation. Step(0) lets the destruction take effect without passing time.
    a->GetObject()->SetActive(true);
    Object::Destroy(a->GetObject());
    world.Step(0);
    EXPECT_EQ(ParticleSystem::Enabled().size(), 0u);
}

TEST_F(ParticleFixture, ColourAndSizeOverLifetime) {
    ParticleSystem* ps = Make("Fade", 5);
    ps->rateOverTime = 0;
    ps->startLifetime = {2, 2};
    ps->startSize = {2, 2};
    ps->startColor = {{1, 1, 1, 1}, {1, 1, 1, 1}};
    ps->colorOverLifetime = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ps->Emit(1);
    // This is half of the life of 2: alpha is halfway from 1 to 0, and the size is the start size
    // 2 times the curve's 0.5.
    ps->Simulate(1);
    EXPECT_NEAR(ps->Particles()[0].color.a, 0.5f, 1e-4);
    EXPECT_NEAR(ps->Particles()[0].size, 1, 1e-4);
}

TEST_F(WorldFixture, TrailFollowsForgetsAndBuildsATaperingStrip) {
    Object* spear = world.CreateObject("Spear");
    auto* trail = spear->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1;
    trail->widthCurve = AnimationCurve::Linear(0, 2, 1, 0);
    trail->colorGradient = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    for (int i = 0; i <= 4; ++i) {
        spear->GetTransform()->SetPosition({float(i), 0, 0});
        world.Step(0.1);
    }
    ASSERT_GE(trail->Points().size(), 4u);
    EXPECT_EQ(trail->Points().front().position, glm::vec3(4, 0, 0));
    std::vector<TrailVertex> strip;
    trail->BuildStrip(strip);
    // The strip has one left and right pair for each point; as the trail runs along x, its width
    // shows up in y.
    ASSERT_EQ(strip.size(), trail->Points().size());
    EXPECT_NEAR(strip.front().left.y - strip.front().right.y, 2, 1e-4);  // full width at the head
    EXPECT_NEAR(strip.back().left.y - strip.back().right.y, 0, 1e-4);
    EXPECT_NEAR(strip.back().color.a, 0, 1e-4);
    for (int i = 0; i < 10; ++i) world.Step(0.1);  // standing still: the old points age out
    EXPECT_LE(trail->Points().size(), 2u);
    trail->emitting = false;
    world.Step(0.6);
    EXPECT_TRUE(trail->Points().empty());
}

TEST_F(ParticleFixture, TheContentStopActionEndsEmissionAndLetsTheLiveParticlesFinish) {
    ParticleSystem* ps = Make("Smoke", 6);
    for (int i = 0; i < 5; ++i) world.Step(0.1);
    int live = ps->particleCount();
    ASSERT_GT(live, 0);

    const ActionInfo* stop = TypeOf<ParticleSystem>()->FindAction("Stop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->argKind, Kind::None);
    stop->call(ps, ActionArg());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // The system has run 0.7 seconds in all by the end of this step, still under the shortest life
    // of 1.
    world.Step(0.2);  // younger than the shortest life: none die, none are born
    EXPECT_EQ(ps->particleCount(), live);
    world.Step(2.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}
