/*
 * Runs position tweens in a simulated world and checks where the object ends up, which events were
 * raised and whether the tween outlives its run. Mover makes an object and its marker and leaves
 * them unbuilt, so a test can still set fields. Build then finishes them, and Run advances the
 * world in frames of a tenth of a second. A test also fails if a fault was logged by the time it
 * ends.
 */
#include "foundation/text/TweenAnimationMove.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

struct MoveFixture : ::testing::Test {
    void SetUp() override { engine::log::ResetFaults(); }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    // A child marker travels with the object it guides, while a root marker stays put. A second
    // call points obj and marker at a new pair, and the earlier pair lives on in the same world.
    TweenAnimationMove* Mover(glm::vec3 markerAt, bool markerIsChild = false) {
        obj = world.CreateUnbuilt("Toast");
        engine::Object* m = world.CreateUnbuilt("Marker", markerIsChild ? obj : nullptr);
        m->GetTransform()->SetPosition(markerAt);
        auto* move = obj->AddComponent<TweenAnimationMove>();
        move->target = m->GetTransform();
        move->easeType = engine::Ease::Linear;
        marker = m;
        return move;
    }
    void Build() {
        world.FinishBuilding(obj);
        // Only a root marker gets a FinishBuilding call of its own.
        if (!marker->Parent()) world.FinishBuilding(marker);
    }
    void Run(double seconds) {
        // The small slack absorbs rounding. Ten additions of 0.1 sum to just under 1, so without
        // it Run(1) would take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) world.Step(0.1);
    }
    glm::vec3 At() { return obj->GetTransform()->Position(); }

    engine::World world;
    engine::Object* obj = nullptr;
    engine::Object* marker = nullptr;
};

TEST_F(MoveFixture, MovesToTheMarkerAfterItsDelayAndRunsTheCompleteAction) {
    TweenAnimationMove* m = Mover({10, 0, 0});
    m->delay = 0.5f;
    m->completeAction = TweenAnimationMove::CompleteAction::SelfDisable;
    int completes = 0;
    m->hasOnComplete = true;
    m->onComplete.Add([&] { ++completes; });
    Build();
    Run(0.5);
    EXPECT_NEAR(At().x, 0, 1e-4);
    Run(0.5);
    // The duration is left at its default. Half a second past the delay the linear move is about
    // half way, and one frame is worth about one unit.
    EXPECT_NEAR(At().x, 5, 0.6);
    Run(0.6);
    EXPECT_NEAR(At().x, 10, 1e-4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(m->Enabled());
    EXPECT_FALSE(m->HasTween());  // killed on completion
}

TEST_F(MoveFixture, EventsFireOnlyWhileTheirFlagsAreSetAndACustomCurveEases) {
    TweenAnimationMove* m = Mover({10, 0, 0});
    m->delay = 0.2f;
    m->easeCustom = true;
    m->easeCurve = engine::AnimationCurve::Constant(1);  // at the marker as soon as the delay is over
    int starts = 0, plays = 0, updates = 0, steps = 0, completes = 0, moveCompletes = 0;
    m->hasOnStart = m->hasOnPlay = m->hasOnUpdate = m->hasOnStepComplete = true;
    m->onStart.Add([&] { ++starts; });
    m->onPlay.Add([&] { ++plays; });
    m->onUpdate.Add([&] { ++updates; });
    m->onStepComplete.Add([&] { ++steps; });
    m->onComplete.Add([&] { ++completes; });  // its flag stays off
    // No flag is set for this event either, yet it is expected to fire.
    m->onMoveComplete.Add([&] { ++moveCompletes; });
    Build();
    Run(0.1);
    // Play is reported as soon as the tween runs, even inside the delay, while start waits until
    // the delay is over.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(starts, 0) << "still in its delay";
    EXPECT_NEAR(At().x, 0, 1e-4);
    Run(0.3);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(At().x, 10, 1e-4) << "eased by the curve, not by the ease type";
    Run(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(plays, 1);
    EXPECT_GE(updates, 12);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(completes, 0) << "the complete event is raised only while its flag is set";
}

TEST_F(MoveFixture, CompleteActionsDeactivateOrDestroyTheObject) {
    TweenAnimationMove* a = Mover({1, 0, 0});
    a->duration = 0.2f;
    a->completeAction = TweenAnimationMove::CompleteAction::ParentDeactive;
    Build();
    // The next Mover call overwrites obj, so the first object is kept here.
    engine::Object* first = obj;
    TweenAnimationMove* b = Mover({1, 0, 0});
    b->duration = 0.2f;
    b->completeAction = TweenAnimationMove::CompleteAction::Destroy;
    Build();
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Object> second(obj);
    Run(0.4);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second);
}

TEST_F(MoveFixture, ReplayingWithAMarkerThatMovesAlongStepsAgain) {
    TweenAnimationMove* m = Mover({0, 3, 0}, true);
    m->duration = 0.2f;
    Build();
    // The finished tween has already been killed, so Rewind has nothing to undo and the object
    // stays at 3. Its child marker is then at 6, which the new tween takes as its goal, and the
    // next round leads to 9.
    for (float expected : {3.f, 6.f, 9.f}) {
        Run(0.3);
        EXPECT_NEAR(At().y, expected, 1e-4);
        // What the toast stack does: rewind, kill, build again, play.
        m->Rewind();
        m->Kill();
        m->CreateTween();
        m->Play();
    }
}

TEST_F(MoveFixture, AKeptMoveRewindsRestartsAndPlaysBackwards) {
    TweenAnimationMove* m = Mover({4, 0, 0});
    m->duration = 0.4f;
    // Keeping the finished tween is what lets PlayBackwards and Restart act on it later.
    m->autoKill = false;
    m->autoPlay = false;
    int created = 0;
    m->hasOnTweenCreated = true;
    m->onTweenCreated.Add([&] { ++created; });
    Build();
    Run(0.5);
    EXPECT_EQ(created, 1);
    EXPECT_NEAR(At().x, 0, 1e-4);  // built paused
    m->Play();
    Run(0.5);
    EXPECT_TRUE(m->IsComplete());
    EXPECT_NEAR(At().x, 4, 1e-4);
    m->PlayBackwards();
    Run(0.2);
    // Half of the 0.4 seconds has been played back from 4, which leaves about 2.
    EXPECT_NEAR(At().x, 2, 0.3);
    Run(0.3);
    EXPECT_NEAR(At().x, 0, 1e-4);
    m->Restart();
    Run(0.2);
    EXPECT_GT(At().x, 0.5f);
    m->Rewind();
    EXPECT_NEAR(At().x, 0, 1e-4);
    EXPECT_FALSE(m->IsPlaying());
}

TEST_F(MoveFixture, SetRangePutsTheMarkerAtThatDistance) {
    TweenAnimationMove* m = Mover({4, 0, 0});
    m->autoPlay = false;
    Build();
    // The object stands at 0 and the marker at 4, so a range of 2 brings the marker to x = 2.
    m->SetRange(2);
    EXPECT_NEAR(marker->GetTransform()->Position().x, 2, 1e-5);
    EXPECT_EQ(m->range, 2);
    m->target = nullptr;
    m->SetRange(7);  // no marker: nothing happens
    EXPECT_EQ(m->range, 2);
    EXPECT_NEAR(marker->GetTransform()->Position().x, 2, 1e-5);
}

TEST_F(MoveFixture, MovesAreReachedById) {
    TweenAnimationMove* m = Mover({4, 0, 0});
    m->id = "slide";
    m->autoPlay = false;
    Build();
    TweenAnimationMove::PlayById("other");
    Run(0.2);
    EXPECT_NEAR(At().x, 0, 1e-4);
    TweenAnimationMove::PlayById("slide");
    Run(0.2);
    EXPECT_GT(At().x, 0.1f);
    // Completing jumps to the end at once, with no frame run before the check.
    TweenAnimationMove::CompleteById("slide");
    EXPECT_NEAR(At().x, 4, 1e-4);
}

}  // namespace
