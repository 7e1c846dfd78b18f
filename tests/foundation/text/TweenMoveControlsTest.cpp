/*
 * Exercises the playback controls of moves, called on a move itself or through its id, and the
 * replacing of a marker. Moves are added with automatic play and kill switched off, so each waits
 * for a control and keeps its tween after finishing. AddMove has to come before Build, because the
 * zero-length step in Build is when the tweens are made and the controls need a tween to act on.
 * Run then advances time in tenths of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/text/TweenAnimationMove.h"

namespace {

/// An object with one or more linear one-second moves towards markers that
/// wait to be played.
struct MoveControls : ::testing::Test {
    void SetUp() override {
        engine::log::ResetFaults();
        obj = world.CreateUnbuilt("Banner");
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    // The marker is finished at once, but the owner stays unbuilt, so several moves can be put on
    // one object before Build.
    TweenAnimationMove* AddMove(glm::vec3 markerAt, std::string id = "") {
        engine::Object* m = world.CreateUnbuilt("Marker");
        m->GetTransform()->SetPosition(markerAt);
        world.FinishBuilding(m);
        auto* move = obj->AddComponent<TweenAnimationMove>();
        move->target = m->GetTransform();
        move->easeType = engine::Ease::Linear;
        move->autoPlay = false;
        move->autoKill = false;
        move->id = std::move(id);
        return move;
    }
    /// Builds the object and lets its moves start (each makes its tween then).
    void Build() {
        world.FinishBuilding(obj);
        world.Step(0);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) world.Step(0.1);
    }
    float X() { return obj->GetTransform()->Position().x; }

    engine::World world;
    engine::Object* obj = nullptr;
};

}  // namespace

TEST_F(MoveControls, PauseHoldsTheMoveAndToggleAndPlayForwardResumeIt) {
    TweenAnimationMove* m = AddMove({10, 0, 0});
    Build();
    m->PlayForward();
    Run(0.3);
    // Later checks compare with the position actually read, because the nominal 3 is only
    // approximate.
    const float paused = X();
    EXPECT_NEAR(paused, 3, 0.6);
    m->Pause();
    EXPECT_FALSE(m->IsPlaying());
    Run(0.5);
    EXPECT_FLOAT_EQ(X(), paused);
    m->TogglePause();
    EXPECT_TRUE(m->IsPlaying());
    Run(0.2);
    EXPECT_GT(X(), paused);
    m->TogglePause();
    const float held = X();
    Run(0.3);
    EXPECT_FLOAT_EQ(X(), held);
    // PlayForward also resumes a paused move. About half of the way is left, so one second is
    // ample.
    m->PlayForward();
    Run(1.0);
    EXPECT_NEAR(X(), 10, 1e-4);
    EXPECT_TRUE(m->IsComplete());
}

TEST_F(MoveControls, ControlsOnAKilledMoveDoNothing) {
    TweenAnimationMove* m = AddMove({10, 0, 0});
    Build();
    m->Kill();
    m->PlayForward();
    m->TogglePause();
    Run(0.5);
    // The controls did not make a new tween to replace the killed one.
    EXPECT_FALSE(m->HasTween());
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(MoveControls, PlayNextPlaysEachWaitingMoveInTurnThenStops) {
    TweenAnimationMove* first = AddMove({4, 0, 0});
    TweenAnimationMove* second = AddMove({0, 4, 0});
    Build();
    first->PlayNext();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    Run(1.1);
    EXPECT_TRUE(first->IsComplete());
    // This is called on the finished first move, yet it starts the second, because completed moves
    // are passed over.
    first->PlayNext();
    EXPECT_TRUE(second->IsPlaying());
    Run(1.1);
    EXPECT_TRUE(second->IsComplete());
    first->PlayNext();  // nothing is left waiting
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(MoveControls, ControlsByIdReachOnlyTheMovesWithThatId) {
    TweenAnimationMove* flag = AddMove({10, 0, 0}, "flag");
    Build();
    // AddMove and Build work on obj, so the first object is kept here before obj is pointed at the
    // second.
    engine::Object* other = obj;
    obj = world.CreateUnbuilt("Pennant");
    TweenAnimationMove* pennant = AddMove({10, 0, 0}, "pennant");
    Build();

    TweenAnimationMove::PlayById("flag");
    TweenAnimationMove::PlayById("pennant");
    Run(0.3);
    TweenAnimationMove::PauseById("flag");
    EXPECT_FALSE(flag->IsPlaying());
    EXPECT_TRUE(pennant->IsPlaying());

    TweenAnimationMove::RewindById("flag");
    EXPECT_FLOAT_EQ(other->GetTransform()->Position().x, 0);
    // Rewinding leaves the move stopped at its start, and only the restart below sets it going
    // again.
    EXPECT_FALSE(flag->IsPlaying());

    TweenAnimationMove::RestartById("flag");
    EXPECT_TRUE(flag->IsPlaying());
    TweenAnimationMove::KillById("pennant");
    EXPECT_FALSE(pennant->HasTween());
    EXPECT_TRUE(flag->HasTween());
    TweenAnimationMove::KillById("");  // an empty id names no move
    EXPECT_TRUE(flag->HasTween());
}

TEST_F(MoveControls, SetTargetMovesTheMarkerOrTakesTheFirstOne) {
    TweenAnimationMove* m = AddMove({10, 0, 0});
    // The pointer is read beforehand to tell a marker that was moved from one that was replaced.
    engine::Transform* marker = m->target.Get();
    engine::Object* goal = world.CreateUnbuilt("Goal");
    goal->GetTransform()->SetPosition({0, 7, 0});
    world.FinishBuilding(goal);
    m->SetTarget(goal->GetTransform());
    EXPECT_EQ(m->target.Get(), marker);
    EXPECT_FLOAT_EQ(marker->Position().y, 7);

    // Without a marker the given transform itself becomes the target. A null argument afterwards
    // leaves that target in place.
    m->target = nullptr;
    m->SetTarget(goal->GetTransform());
    EXPECT_EQ(m->target.Get(), goal->GetTransform());
    m->SetTarget(nullptr);
    EXPECT_EQ(m->target.Get(), goal->GetTransform());
    // SetTarget has worked on an unbuilt object up to here, so it needs no tween.
    Build();
}
