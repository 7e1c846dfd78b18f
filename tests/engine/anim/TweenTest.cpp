/*
 * Checks easing curves, tweens and sequences by stepping a test world and reading the values they
 * write. The Tween factories start a tween and return a handle whose setters chain; world.Step
 * then moves it on until it completes, is killed or loses its target. Running tweens are reached
 * through static calls such as Count, Kill and Complete, so a Count of 0 shows that ended tweens
 * are no longer held.
 */
#include "AnimTestKit.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenRunner.h"

using namespace animtest;

namespace {
struct TweenFixture : WorldFixture {
    Object* box = nullptr;
    Transform* t = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        box = world.CreateObject("Box");
        t = box->GetTransform();
    }
};
}  // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop casts integers to Ease, so it covers the values declared from Linear to
    // InOutBounce; an ease added after InOutBounce would not be checked.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(Ease(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(Ease(e), 1), 1, 1e-5) << e;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);                 // overshoots
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);                  // winds up first
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5);  // the first bounce touches down
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1);
}

TEST_F(TweenFixture, MovesScalesAndRotatesToTheirEndsWithEases) {
    Object* panel = world.CreateObject("Panel");
    panel->GetTransform()->SetIsRect(true);
    bool done = false;
    Tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
    Tween::Scale(t, 2, 1).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
    Tween::Rotate(t, {0, 0, 90}, 0.5f).SetEase(Ease::InQuad);
    Tween::AnchoredMove(panel->GetTransform(), {0, 300}, 1).SetEase(Ease::OutBounce);
    world.Step(0.25);
    EXPECT_NEAR(t->Position().x, 2.5f, 1e-4);
    // Halfway through its 0.5 seconds InQuad gives 0.25, and 0.25 * 90 is 22.5.
    EXPECT_NEAR(t->LocalEuler().z, 22.5f, 1e-3);
    world.Step(0.5);
    EXPECT_GT(t->LocalScale().x, 2);  // past the end on the way
    EXPECT_FALSE(done);
    // At 1.25 seconds all four tweens are past their ends. The end values are compared exactly,
    // because the last write must be the target itself and not a blend close to it.
    world.Step(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(t->LocalScale(), glm::vec3(2));
    EXPECT_EQ(t->LocalEuler(), glm::vec3(0, 0, 90));
    EXPECT_EQ(panel->GetTransform()->AnchoredPosition(), glm::vec2(0, 300));
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenFixture, FromRelativeAndDelay) {
    t->SetLocalPosition({1, 1, 0});
    // Relative adds the given value to the start, so the end is (5, 1, 0). The first half second
    // goes to the delay, and the next one brings x halfway, from 1 to 3.
    Tween::LocalMove(t, {4, 0, 0}, 1).SetRelative().SetEase(Ease::Linear).SetDelay(0.5f);
    world.Step(0.5);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(1, 1, 0));
    world.Step(0.5);
    EXPECT_NEAR(t->LocalPosition().x, 3, 1e-4);
    world.Step(1);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(5, 1, 0));

    // From: shows the given value at once and plays back to the current one.
    Tween::Scale(t, glm::vec3(0.5f), 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(t->LocalScale(), glm::vec3(0.5f));
    world.Step(0.5);
    EXPECT_NEAR(t->LocalScale().x, 0.75f, 1e-4);
    // Kill with true finishes the tween first, so the scale jumps to the end of play, which for
    // From is the scale it had before.
    Tween::Kill(t, true);
    EXPECT_EQ(t->LocalScale(), glm::vec3(1));
    Tween::Scale(t, 3, 1).From(2).SetEase(Ease::Linear);
    world.Step(0.5);
    EXPECT_NEAR(t->LocalScale().y, 2.5f, 1e-4);
}

TEST_F(TweenFixture, YoyoAndRestartLoops) {
    float v = 0, w = 0;
    int completions = 0;
    Tween::Value(0, 10, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    Tween::Value(0, 10, 1, [&](float x) { w = x; }).SetEase(Ease::Linear).SetLoops(-1);
    struct Row {
        double step;
        float v, w;
    };
    // The steps reach 0.25, 1.25, 1.75, 2.75 and 7.75. Restart keeps the fraction of the time, so
    // w at 7.75 is 7.5. Yoyo runs its second pass backwards, so v is 7.5 at 1.25 and 2.5 at 1.75;
    // its third pass runs forwards and ends on 10 at 3.0.
    for (Row r : {Row{0.25, 2.5f, 2.5f}, Row{1.0, 7.5f, 2.5f}, Row{0.5, 2.5f, 7.5f}, Row{1.0, 7.5f, 7.5f},
                  Row{5.0, 10, 7.5f}}) {
        world.Step(r.step);
        EXPECT_NEAR(v, r.v, 1e-3) << world.Time();
        EXPECT_NEAR(w, r.w, 1e-3) << world.Time();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Count(), 1);  // the endless one
}

TEST_F(TweenFixture, KillCompleteAndIsTweeningById) {
    float a = 0, b = 0;
    bool aDone = false;
    Tween::Value(0, 1, 1, [&](float x) { a = x; }).SetId("popup").OnComplete([&] { aDone = true; });
    Tween::Value(0, 1, 1, [&](float x) { b = x; }).SetId(box);
    world.Step(0.1);
    EXPECT_TRUE(Tween::IsTweening("popup"));
    EXPECT_TRUE(Tween::IsTweening(box));
    EXPECT_FALSE(Tween::IsTweening("nobody"));
    EXPECT_EQ(Tween::Kill("nobody"), 0);
    // The cast gives the null an object type, which picks that overload; a null target matches no
    // tween, though two are running.
    EXPECT_EQ(Tween::Complete(static_cast<const Handle*>(nullptr)), 0);

    EXPECT_EQ(Tween::Complete("popup"), 1);
    EXPECT_TRUE(aDone);
    EXPECT_EQ(a, 1);
    float frozen = b;
    // Without completing, Kill leaves b where the last step put it.
    EXPECT_EQ(Tween::Kill(box), 1);
    world.Step(0.5);
    EXPECT_EQ(b, frozen);
    EXPECT_FALSE(Tween::IsTweening(box));
    EXPECT_EQ(Tween::Count(), 0);

    bool bDone = false;
    Tween::Value(0, 1, 1, [&](float x) { b = x; }).SetId(box).OnComplete([&] { bDone = true; });
    world.Step(0.1);
    EXPECT_EQ(Tween::Complete(box), 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(bDone);
    EXPECT_FALSE(Tween::IsTweening(box));
}

TEST_F(TweenFixture, SequencesPlaceTweensAndCallbacksInTime) {
    std::vector<std::string> trace;
    float fade = 0;
    Sequence s = Tween::NewSequence();
    // Append places a tween at the end, Join beside the one just appended, and InsertCallback at
    // an absolute time. So x moves from 0 to 1, the fade runs from 0 to 0.5, the callback falls at
    // 1.5 after the gap, and y moves from 1.5 to 2.5.
    s.Append(Tween::LocalMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::Value(0, 1, 0.5f, [&](float x) { fade = x; }).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("at1.5"); })
        .Append(Tween::LocalMove(t, {10, 6, 0}, 1).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { trace.push_back("at0"); })
        .SetId("show")
        .OnComplete([&] { trace.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(Tween::Count(), 1);  // the children run inside it
    world.Step(0.25);
    EXPECT_EQ(trace, (std::vector<std::string>{"at0"}));
    EXPECT_NEAR(t->LocalPosition().x, 2.5f, 1e-4);
    EXPECT_NEAR(fade, 0.5f, 1e-4);
    // At 1.25 the sequence is inside the gap: the first two tweens have ended and the second move
    // has not touched y yet.
    world.Step(1.0);
    EXPECT_NEAR(fade, 1, 1e-6);
    EXPECT_NEAR(t->LocalPosition().x, 10, 1e-4);
    EXPECT_EQ(t->LocalPosition().y, 0);
    // At 1.75 the second move is a quarter through, and 6 * 0.25 is 1.5.
    world.Step(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"at0", "at1.5"}));
    EXPECT_NEAR(t->LocalPosition().y, 1.5f, 1e-4);
    EXPECT_TRUE(Tween::IsTweening("show"));
    world.Step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"at0", "at1.5", "done"}));
    EXPECT_EQ(t->LocalPosition(), glm::vec3(10, 6, 0));
}

TEST_F(TweenFixture, LoopingSequenceReplaysItsCallbacksAndRewinds) {
    int beats = 0;
    float v = 0;
    Tween::NewSequence()
        .Append(Tween::Value(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++beats; })
        .SetLoops(5);
    world.Step(0.75);
    world.Step(0.5);  // 1.25: second pass
    EXPECT_NEAR(v, 0.25f, 1e-4);
    EXPECT_EQ(beats, 1);
    // The long step crosses the beats at 1.5, 2.5, 3.5 and 4.5 and has to play every one of them,
    // not just the last.
    world.Step(10);  // the rest of the second pass and three whole ones
    EXPECT_EQ(beats, 5);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenFixture, TargetDeathEndsTheTweenSilently) {
    bool completed = false;
    Tween move = Tween::Move(t, {5, 5, 0}, 1).OnComplete([&] { completed = true; });
    world.Step(0.5);
    Object::Destroy(box);
    world.Step(0.1);
    // The tween had half a second left when its target was destroyed, so one still running would
    // complete here and set the flag.
    world.Step(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
    move.Kill();  // a stale handle is harmless
    move.SetEase(Ease::Linear).Complete();
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0, real = 0;
    Tween::Value(0, 1, 1, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
    Tween::Value(0, 1, 1, [&](float x) { real = x; }).SetEase(Ease::Linear).SetUpdate(true);
    // A time scale of 0 makes scaled time stand still; SetUpdate(true) has put the second tween on
    // unscaled time.
    world.SetTimeScale(0);
    world.Step(0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.5f, 1e-5);
}

TEST_F(TweenFixture, FadeAndColourReachFieldsThroughTheTables) {
    Receiver* r = box->AddComponent<Receiver>();
    Object* other = world.CreateObject("Tinted");
    struct Tinted : Component {
        static void Describe(Fields<Tinted>& f) {
            f.Base<Component>().Name("AnimTestTinted");
            // The tweens find a field by the name it is described with, so "color" is what lets
            // Fade and ToColor reach this member. Fade changes its alpha part.
            f.Add("color", &Tinted::color);
        }
        Color color;
    };
    Tinted* tint = other->AddComponent<Tinted>();
    Tween::Fade(r, 0, 1).SetEase(Ease::Linear);
    Tween::Fade(tint, 0.2f, 1).SetEase(Ease::Linear);
    world.Step(1);
    EXPECT_FLOAT_EQ(r->alpha, 0);
    EXPECT_GT(r->writes, 0);
    EXPECT_FLOAT_EQ(tint->color.a, 0.2f);
    Tween::ToColor(tint, Color{0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25);
    EXPECT_NEAR(tint->color.r, 0.5f, 1e-5);
    // The fade left alpha at 0.2, and halfway from there to 1 is 0.6.
    EXPECT_NEAR(tint->color.a, 0.6f, 1e-5);
    EXPECT_FALSE(Tween::ToColor(r, Color{}, 1).IsActive());  // Receiver's colour is called tint
}
