/*
 * Plays clips on a live world and checks what they leave behind: the calls their events make, the
 * fields their curves write, and the redraws they cause. The fixture puts a Receiver and an
 * Animator on one object, with a single state that plays the fixture's clip, so stepping the world
 * drives the clip and the Receiver logs the outcome. A test fills the clip and then calls Build.
 * AnimatedField and ClipPlayer, the binding and the clock, are also tested without an animator.
 */
#include "AnimTestKit.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

using namespace animtest;

namespace {

struct ClipFixture : WorldFixture {
    AnimationClip clip;
    AnimatorController controller;
    Object* unit = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;

    // The Receiver shares the animator's object, so events reach it and curves with an empty path
    // bind to it. Parts lower in the tree do not exist yet at this point, so a test that adds them
    // has to bind again.
    void Build() {
        unit = world.CreateObject("Unit");
        receiver = unit->AddComponent<Receiver>();
        animator = unit->AddComponent<Animator>();
        controller.AddState("Loop", &clip);
        animator->SetController(&controller);
    }
};

}  // namespace

// However the time is cut into frames, every event of every pass fires once,
// in order, those at the very start and end of a pass included.
TEST_F(ClipFixture, EventsAreNeverSkippedWhateverTheFrameSize) {
    // The events are added out of time order, yet are expected in it.
    clip.length = 1;
    clip.loop = true;
    clip.AddEvent(1.0f, "OnHit", "3");
    clip.AddEvent(0.0f, "OnMark");
    clip.AddEvent(0.5f, "OnSay", "mid");
    std::vector<std::string> expected;
    // At each whole second the end event of one pass and the start event of the next fall on the
    // same instant, and the ending pass goes first.
    for (int pass = 0; pass < 3; ++pass) expected.insert(expected.end(), {"mark", "say:mid", "hit3"});
    expected.push_back("mark");  // the fourth pass starts at 3.0

    // The frames run from far shorter than the gaps between events to 3.25, which swallows three
    // passes and the start of a fourth in one step.
    for (double frame : {1.0 / 60, 0.01, 0.1, 0.3, 0.5, 1.0, 1.7, 3.25}) {
        SCOPED_TRACE(frame);
        receiver = nullptr;
        if (unit) Object::Destroy(unit);
        // A step of no time lets the destroyed unit go before the next one is built, so that each
        // frame size starts with an empty log.
        world.Step(0);
        Build();
        Run(3.25, frame);
        EXPECT_EQ(receiver->log, expected);
    }
}

TEST_F(ClipFixture, OneShotClipFiresItsEndEventOnceAndStops) {
    clip.length = 0.5f;
    clip.AddEvent(0.5f, "OnMark");
    clip.AddEvent(0.0f, "OnHit", "1");
    Build();
    // The end at 0.5 s falls inside the third frame, from 0.4 to 0.6, and the long fourth frame
    // must not fire it again. The total of 5.6 s over a length of 0.5 gives 11.2.
    for (double frame : {0.2, 0.2, 0.2, 5.0}) world.Step(frame);
    EXPECT_EQ(receiver->log, (std::vector<std::string>{"hit1", "mark"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 11.2f);  // the state's own clock runs on
}

TEST_F(ClipFixture, CurvesDriveFieldsByPathAndChannel) {
    clip.length = 2;
    clip.AddCurve("Body/Head", "Transform", "position.y", {{0, 0, 0, 0, KeyInterpolation::Linear}, {2, 10}});
    clip.AddCurve("", "AnimTestReceiver", "tint.g", {{0, 1, 0, 0, KeyInterpolation::Linear}, {2, 0}});
    clip.AddCurve("", "AnimTestReceiver", "count", {{0, 0, 0, 0, KeyInterpolation::Linear}, {2, 4}});
    clip.AddCurve("", "AnimTestReceiver", "armed", {{0, 0, 0, 0, KeyInterpolation::Constant}, {1, 1}});
    // With no component named, "active" addresses the object's own active flag.
    clip.AddCurve("Body/Spark", "", "active", {{0, 1, 0, 0, KeyInterpolation::Constant}, {1.5f, 0}});
    Build();
    Object* body = world.CreateObject("Body", unit);
    Object* head = world.CreateObject("Head", body);
    Object* spark = world.CreateObject("Spark", body);
    animator->Play("Loop");  // binds now that the parts exist
    // A quarter of the way through the clip: y is 10 / 4, green has fallen from 1 to 0.75 and the
    // count is 4 / 4. The two constant curves still hold their first values.
    world.Step(0.5);
    EXPECT_NEAR(head->GetTransform()->LocalPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(receiver->tint.g, 0.75f, 1e-4f);
    EXPECT_EQ(receiver->count, 1);
    EXPECT_FALSE(receiver->armed);
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_GT(receiver->writes, 0);
    // Now at 1.75 s, beyond the constant keys at 1 and 1.5, so both flags have flipped. The line
    // for y gives 10 * 1.75 / 2 = 8.75.
    world.Step(1.25);
    EXPECT_NEAR(head->GetTransform()->Position().y, 8.75f, 1e-4f);  // the world matrix saw the write
    EXPECT_TRUE(receiver->armed);
    EXPECT_EQ(receiver->count, 4);  // 3.5 rounds up
    EXPECT_FALSE(spark->ActiveSelf());
}

TEST(AnimatedField, RejectsPathsThatLeadNowhere) {
    World world;
    Object* o = world.CreateObject("o");
    Receiver* r = o->AddComponent<Receiver>();
    // The cases differ in where they break: an unknown field, a channel on a plain float, a
    // channel a colour lacks, a step below a channel, and a field that Receiver does not describe.
    for (const char* bad : {"nothing", "power.x", "tint.q", "tint.r.g", "position"}) {
        AnimatedField f(r, bad);
        EXPECT_FALSE(f.Bound()) << bad;
        EXPECT_FALSE(f.Error().empty()) << bad;
    }
    AnimatedField scale(o->GetTransform(), "scale.z");
    ASSERT_TRUE(scale.Bound());
    scale.Set(3);
    EXPECT_EQ(o->GetTransform()->LocalScale().z, 3);
    AnimatedField enabled(r, "enabled");
    enabled.Set(0);
    EXPECT_FALSE(r->Enabled());
    // The binding outlives its target here. Once the step has passed it must report itself
    // unbound, and a later Set must do nothing.
    Object::Destroy(o);
    world.Step(0);
    EXPECT_FALSE(scale.Bound());
    scale.Set(1);  // harmless once the target is gone
}

TEST(ClipPlayer, ReportsLoopPointsAndWrapsItsPose) {
    AnimationClip clip;
    clip.length = 2;
    clip.loop = true;
    ClipPlayer p;
    // No object is needed, since the clip has no curves or events and only its clock is tested.
    p.Bind(nullptr, &clip);
    EXPECT_EQ(p.Advance(1.5, {}), 0);
    // From 1.5 to 6.5 over a length of 2: the pose wraps to 0.5, while the normalised time keeps
    // counting passes, 6.5 / 2 = 3.25.
    EXPECT_EQ(p.Advance(5.0, {}), 3);  // passes end at 2, 4 and 6
    EXPECT_DOUBLE_EQ(p.LocalTime(), 0.5);
    EXPECT_DOUBLE_EQ(p.NormalizedTime(), 3.25);
    p.loop = false;
    // Starting at 1 without looping, the first half second stays inside the clip. The next call
    // reaches the end and reports it, and later calls report nothing more.
    p.Restart(1);
    EXPECT_EQ(p.Advance(0.5, {}), 0);
    EXPECT_EQ(p.Advance(9, {}), 1);
    EXPECT_EQ(p.Advance(9, {}), 0);
    EXPECT_TRUE(p.Finished());
}

TEST_F(ClipFixture, EventArgumentsAreConvertedAndBadOnesReported) {
    clip.length = 1;
    clip.AddEvent(0.1f, "OnHit", "7");
    // Text that is no number must not turn into a call with 0, which would show in the log as
    // "hit0". The teardown also demands no faults, so neither bad event may count as one.
    clip.AddEvent(0.2f, "OnHit", "seven");
    clip.AddEvent(0.3f, "OnNobodyListens");
    Build();
    world.Step(1);
    EXPECT_EQ(receiver->log, (std::vector<std::string>{"hit7"}));
}

TEST_F(ClipFixture, AStillPoseAsksForNoRedraw) {
    clip.length = 1;
    clip.loop = true;
    clip.AddCurve("", "AnimTestReceiver", "power", {{0, 2}, {0.5f, 2}, {1, 2}});
    Build();
    world.Step(0.1);
    // The first step changes power from 0 to 2, a real write, so the counters are read after it.
    // The next 20 steps cover two whole passes, wraps included, and must write nothing.
    uint64_t epoch = world.VisualEpoch();
    int writes = receiver->writes;
    for (int i = 0; i < 20; ++i) world.Step(0.1);
    EXPECT_EQ(world.VisualEpoch(), epoch);
    EXPECT_EQ(receiver->writes, writes);
    EXPECT_EQ(receiver->power, 2);
}
