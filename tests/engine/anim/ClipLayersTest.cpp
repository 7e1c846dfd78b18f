// The director, the rig player and the video player: thin layers over clip play.
#include "AnimTestKit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/VideoPlayer.h"

using namespace animtest;

namespace {
// Both clips key position.x on the object that holds the player, so X() tells which clip wrote
// last: 0 to 10 means slide, -1 means raise. The actor is left unbuilt here; a test first adds its
// player and sets the fields, then calls FinishBuilding. The players take plain pointers to the
// clips, which the fixture owns.
struct LayerFixture : WorldFixture {
    AnimationClip slide;  // 1 s: x from 0 to 10, an event at 0.5
    AnimationClip raise;  // 0.5 s: x held at -1
    Object* actor = nullptr;
    Receiver* receiver = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        slide.length = 1;
        slide.AddCurve("", "Transform", "position.x", {{0, 0, 0, 0, KeyInterpolation::Linear}, {1, 10}});
        slide.AddEvent(0.5f, "OnMark");
        raise.length = 0.5f;
        raise.AddCurve("", "Transform", "position.x", {{0, -1}, {0.5f, -1}});
        actor = world.CreateUnbuilt("Actor");
        receiver = actor->AddComponent<Receiver>();
    }
    float X() { return actor->GetTransform()->LocalPosition().x; }
};
}  // namespace

TEST_F(LayerFixture, DirectorPlaysItsTrackAndReportsTheStop) {
    auto* director = actor->AddComponent<PlayableDirector>();
    director->clip = &slide;
    world.FinishBuilding(actor);  // fields set, then it wakes and plays
    int stops = 0;
    director->stopped.Add([&](PlayableDirector*) { ++stops; });
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->duration(), 1);
    world.Step(0.25);
    EXPECT_NEAR(X(), 2.5f, 1e-4);
    director->Pause();
    world.Step(0.25);
    EXPECT_NEAR(director->time(), 0.25, 1e-9);
    director->Play();
    // Time goes from 0.25 past the end at 1 and crosses the event at 0.5 once; the director stops
    // there and leaves x on the last key.
    world.Step(1);
    EXPECT_EQ(receiver->log, (std::vector<std::string>{"mark"}));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_NEAR(X(), 10, 1e-4);
    // Setting the time poses the actor at once, without a step and while the director is stopped.
    director->SetTime(0.5);
    EXPECT_NEAR(X(), 5, 1e-4);

    director->wrapMode = DirectorWrapMode::Loop;
    director->Play();
    world.Step(2.75);
    EXPECT_TRUE(director->isPlaying());
    // One mark came from the first run, and three more have been added since.
    EXPECT_EQ(receiver->log.size(), 4u);
    director->Stop();
    EXPECT_EQ(stops, 2);
}

TEST_F(LayerFixture, RigTracksQueueLayerAndReport) {
    auto* rig = actor->AddComponent<SkeletonAnimation>();
    rig->animations = {{"slide", &slide}, {"raise", &raise}};
    rig->startingAnimation = "slide";
    rig->startingLoop = false;
    world.FinishBuilding(actor);
    std::vector<std::string> heard;
    rig->complete.Add([&](const TrackEntry& e) { heard.push_back("end:" + e.animation); });
    rig->event.Add([&](const TrackEntry& e, const ClipEvent& ev) { heard.push_back(e.animation + ":" + ev.action); });
    ASSERT_NE(rig->GetCurrent(0), nullptr);
    // Queued behind slide, which does not loop, so raise takes over when slide ends.
    rig->AddAnimation(0, "raise", true);
    EXPECT_EQ(rig->SetAnimation(2, "nothing", true), nullptr);  // unknown names leave the track alone
    world.Step(0.75);
    world.Step(0.5);  // slide ends at 1.0; raise starts there and has played a quarter second
    EXPECT_EQ(rig->GetCurrent(0)->animation, "raise");
    EXPECT_NEAR(rig->GetCurrent(0)->Time(), 0.25, 1e-6);
    // raise goes from 0.25 to 0.75 and passes its end at 0.5, so a looping entry is reported as
    // complete at the end of a pass.
    world.Step(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"slide:OnMark", "end:slide", "end:raise"}));
    EXPECT_TRUE(receiver->log.empty());  // rig events go to the listeners only

    // A higher track overrides a lower one while it plays.
    rig->SetAnimation(0, "slide", true);
    rig->SetAnimation(1, "raise", false);
    world.Step(0.25);
    EXPECT_NEAR(X(), -1, 1e-4);
    // slide kept running under track 1, so after one more step x shows slide at 0.5, not at 0.25.
    rig->ClearTrack(1);
    world.Step(0.25);
    EXPECT_NEAR(X(), 5, 1e-4);
}

TEST_F(LayerFixture, VideoLoopsAndReportsEachLoopPoint) {
    auto* video = actor->AddComponent<VideoPlayer>();
    video->clip = &slide;
    world.FinishBuilding(actor);
    int loops = 0;
    video->loopPointReached.Add([&](VideoPlayer*) { ++loops; });
    world.Step(2.5);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(video->time(), 0.5, 1e-6);
    EXPECT_TRUE(video->isPlaying());
    video->isLooping = false;
    // Time goes from 0.5 past the end at 1, so the third loop point comes after looping is turned
    // off: the end of a one-shot run is reported too.
    world.Step(1);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(video->isPlaying());
    video->Play();  // a finished one-shot starts over
    world.Step(0.25);
    EXPECT_NEAR(X(), 2.5f, 1e-4);
    // Stop rewinds and applies the pose at once: x is back at 0 with no step between.
    video->Stop();
    EXPECT_NEAR(X(), 0, 1e-4);
}

TEST_F(LayerFixture, VideoWithoutAClipPlaysTheAnimatorBeside) {
    slide.loop = true;
    AnimatorController controller;
    controller.AddState("Wave", &slide);
    auto* animator = actor->AddComponent<Animator>();
    animator->SetController(&controller);
    auto* video = actor->AddComponent<VideoPlayer>();
    world.FinishBuilding(actor);
    int loops = 0;
    video->loopPointReached.Add([&](VideoPlayer*) { ++loops; });
    for (int i = 0; i < 10; ++i) world.Step(0.25);
    EXPECT_EQ(loops, 2);  // seen a frame late: the animator steps after the player
    // Pausing the player holds the animator too, which is why its normalized time is still 2.5
    // after a full second.
    video->Pause();
    world.Step(1);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 2.5f, 1e-5);
    video->Play();
    // The animator reaches 3.0 in this step after the player has already looked, so the third loop
    // is reported in the next one.
    world.Step(0.5);
    world.Step(0.1);
    EXPECT_EQ(loops, 3);
}
