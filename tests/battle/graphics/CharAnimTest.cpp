/*
 * Plays small hand-built animator graphs in a stepped World and checks what the battle animation
 * components do with them. The fixture builds the graphs in SetUp, Spawn puts a graphic with an
 * Animator and a CharAnim on them, and each test then asks CharAnim for something and steps time
 * until the graph answers. Requests travel down as triggers, floats and bools; answers come back
 * up as clip events and state behaviours that call the listeners. Triggers are only acted on
 * during a step, so a test has to step the world before it reads the state. The first and last
 * tests stand apart from the fixture: one checks the trigger name table, the other the effect
 * behaviours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleTypes.h"
#include "battle/graphics/AnimTriggers.h"
#include "battle/graphics/CharAnim.h"
#include "battle/graphics/EffectBehaviours.h"
#include "battle/unit/CharacterGraphics.h"
#include "battle/unit/StateBehaviours.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/text/TweenAnimationMove.h"

using namespace engine;

namespace {

TEST(AnimTriggersTest, NamesIdsAndValuesAgree) {
    struct Row {
        AnimTrigger value;
        const char* name;
        // Held as a function so that the id is asked for inside the loop, under the row's trace,
        // and not while the table is built.
        int (*id)();
    };
    const Row rows[] = {
        {AnimTrigger::Idle, "Idle", AnimTriggers::IdIdle},
        {AnimTrigger::Run, "Run", AnimTriggers::IdRun},
        {AnimTrigger::Die, "Die", AnimTriggers::IdDie},
        {AnimTrigger::Attack1, "Attack1", AnimTriggers::IdAttack1},
        {AnimTrigger::Attack2, "Attack2", AnimTriggers::IdAttack2},
        {AnimTrigger::Attack3, "Attack3", AnimTriggers::IdAttack3},
        {AnimTrigger::Attack4, "Attack4", AnimTriggers::IdAttack4},
        {AnimTrigger::Shield, "Shield", AnimTriggers::IdShield},
        {AnimTrigger::Cheer, "Cheer", AnimTriggers::IdCheer},
        {AnimTrigger::BlendCheer, "BlendCheer", AnimTriggers::IdBlendCheer},
        {AnimTrigger::BlendTransform, "BlendTransform", AnimTriggers::IdBlendTransform},
    };
    // Each row is checked in both directions, value to id and text, then text back to value, so an
    // entry that is wrong in one lookup alone still fails under its own name.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.id(), Animator::StringToHash(r.name));
        EXPECT_EQ(AnimTriggers::ToId(r.value), r.id());
        EXPECT_EQ(AnimTriggers::ToString(r.value), r.name);
        EXPECT_EQ(AnimTriggers::ToEnum(r.name), r.value);
    }
    EXPECT_TRUE(AnimTriggers::IsIdGenerated());
    // Unknown values and names all read as Idle; names match case and all.
    EXPECT_EQ(AnimTriggers::ToId(AnimTrigger::None), AnimTriggers::IdIdle());
    EXPECT_EQ(AnimTriggers::ToId(AnimTrigger(11)), AnimTriggers::IdIdle());
    EXPECT_EQ(AnimTriggers::ToString(AnimTrigger::None), "Idle");
    EXPECT_EQ(AnimTriggers::ToString(AnimTrigger(-1)), "Idle");
    EXPECT_EQ(AnimTriggers::ToEnum("attack1"), AnimTrigger::Idle);
    EXPECT_EQ(AnimTriggers::ToEnum("None"), AnimTrigger::Idle);
    EXPECT_EQ(AnimTriggers::ToEnum(""), AnimTrigger::Idle);
}

/// A unit graphic with the shared unit graph in miniature: Idle, Run,
/// Attack1..4 (each firing once, then back to Idle), Cheer; and a charge
/// effect animator that knows Smoke but not Thrust.
struct CharAnimFixture : ::testing::Test {
    World world;
    AnimationClip idle, run, attack, cheer, die, fxClip;
    AnimatorController unitGraph, fxGraph;
    Object* graphic = nullptr;
    Animator* animator = nullptr;
    CharAnim* anim = nullptr;
    Animator* fx = nullptr;

    // The states keep pointers to the clips, so clips and graphs are members that live as long as
    // the test. GoogleTest makes a new fixture for each test, so a test may alter the graph
    // without touching the others.
    void SetUp() override {
        log::ResetFaults();
        world.SetMaxDelta(1000);
        idle.length = 1;
        idle.loop = true;
        run.length = 0.6f;
        run.loop = true;
        attack.length = 0.5f;
        // The shot falls at 0.3 s of a 0.5 s clip, which leaves room to look before it, after it,
        // and after the return to Idle.
        attack.AddEvent(0.3f, "OnAnim_Attack_Fire");
        cheer.length = 1;
        cheer.loop = true;
        die.length = 0.4f;
        die.AddEvent(0.4f, "OnAnim_Die_Finish");
        for (const char* t : {"Idle", "Run", "Die", "Attack1", "Attack2", "Attack3", "Attack4", "Cheer"})
            unitGraph.AddParameter(t, AnimatorParameterType::Trigger);
        // These three are floats and not triggers: CharAnim writes blend values to them, and no
        // transition in this graph waits on them.
        for (const char* p : {"Shield", "BlendCheer", "BlendTransform"})
            unitGraph.AddParameter(p, AnimatorParameterType::Float);
        auto& idleState = unitGraph.AddState("Idle", &idle);
        // The order matters, because the idle state tries its transitions from first to last.
        // Attack1 to Attack3 come before Attack4, and Die comes last; the trigger reset test
        // depends on that.
        for (const char* t : {"Run", "Attack1", "Attack2", "Attack3", "Attack4", "Cheer", "Die"})
            idleState.transitions.push_back({t, {{t}}});
        unitGraph.AddState("Run", &run).transitions = {{"Idle", {{"Idle"}}}, {"Attack1", {{"Attack1"}}}};
        // No condition, but an exit time of 1: the attack leaves by itself once its clip has
        // played through, after 0.5 s, and needs no Idle trigger.
        for (const char* t : {"Attack1", "Attack2", "Attack3", "Attack4"})
            unitGraph.AddState(t, &attack).transitions = {{"Idle", {}, true, 1}};
        unitGraph.AddState("Cheer", &cheer).transitions = {{"Idle", {{"Idle"}}}};
        // Die has no way out, so a dead unit stays in this state.
        unitGraph.AddState("Die", &die);
        fxClip.length = 1;
        fxClip.loop = true;
        // One bool and one float, so that the effect test can see that parameter names are
        // collected whatever their type.
        fxGraph.AddParameter("Smoke", AnimatorParameterType::Bool);
        fxGraph.AddParameter("Dust", AnimatorParameterType::Float);
        fxGraph.AddState("Off", &fxClip);
    }
    // A logged fault fails the test even when its own checks pass. This is what makes "does
    // nothing" cases strict: they must also stay quiet.
    void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }

    // Builds a new graphic and points the fixture's members at it. It may be called more than once
    // in a test; the earlier graphic stays in the world, but the members no longer refer to it.
    // With `effects` at 0, fx is not set.
    void Spawn(int effects = 1, bool idleBehaviour = true) {
        engine::Register<IdleSMB>();
        auto& idleState = unitGraph.states[size_t(unitGraph.FindState("Idle"))];
        // The graph outlives a spawn. Without this, a second Spawn would leave two idle behaviours
        // on the state, or one where the caller asked for none.
        idleState.behaviours.clear();
        if (idleBehaviour) idleState.behaviours.push_back(std::make_shared<IdleSMB>());
        graphic = world.CreateObject("Graphic");
        // Kept inactive while it is put together, so that the components first become active with
        // the controller and the effect list already in place.
        graphic->SetActive(false);
        animator = graphic->AddComponent<Animator>();
        animator->SetController(&unitGraph);
        anim = graphic->AddComponent<CharAnim>();
        if (effects > 0) {
            Object* dust = world.CreateObject("Dust");
            dust->GetTransform()->SetParent(graphic->GetTransform());
            fx = dust->AddComponent<Animator>();
            fx->SetController(&fxGraph);
            anim->MoveFx().push_back(AnimatorFX{Ref<Animator>(fx), {}, false});
        }
        if (effects > 1) anim->MoveFx().push_back(AnimatorFX{});  // an entry left empty on the template
        graphic->SetActive(true);
        // One short frame settles the graphic in Idle before the test sets its listeners or
        // triggers.
        world.Step(0.01);
    }
    // Steps in whole frames and cuts the last one to fit: 0.25 s at 1/30 is seven full frames and
    // one of about 0.017 s. The 1e-9 limit keeps a rounding remainder from adding one more tiny
    // step.
    void Run(double seconds, double frame = 1.0 / 30) {
        for (double left = seconds; left > 1e-9; left -= frame) world.Step(std::min(frame, left));
    }
    std::string State() { return animator->GetCurrentStateInfo().name; }

    /// A child of `parent` that moves one unit along x when its tween `id` plays.
    Object* Mover(Object* parent, const char* id) {
        // Both objects stay unbuilt until the tween's fields are filled in, so it is never built
        // with half its settings. With autoPlay off it waits for a call by id, and with autoKill
        // off it is kept after it has played.
        Object* o = world.CreateUnbuilt(id, parent);
        Object* marker = world.CreateUnbuilt(std::string(id) + "Marker");
        marker->GetTransform()->SetPosition({1, 0, 0});
        auto* move = o->AddComponent<TweenAnimationMove>();
        move->id = id;
        move->target = marker->GetTransform();
        move->duration = 0.2f;
        move->autoPlay = false;
        move->autoKill = false;
        world.FinishBuilding(marker);
        world.FinishBuilding(o);
        return o;
    }
    static float X(Object* o) { return o->GetTransform()->Position().x; }
};

// The looks fall at about 0.26 s, 0.36 s and 0.66 s after the request: before the event at 0.3 s,
// just after it, and well past the clip's end at 0.5 s. The last count shows that the event does
// not fire again on the way out.
TEST_F(CharAnimFixture, AttackClipFiresOnceAndReturnsToIdle) {
    Spawn();
    int fired = 0;
    anim->SetAttackFireListener([&] { ++fired; });
    anim->PlayAnim(AnimTrigger::Attack2);
    world.Step(0.01);
    EXPECT_EQ(State(), "Attack2");
    Run(0.25);
    EXPECT_EQ(fired, 0);
    Run(0.1);
    EXPECT_EQ(fired, 1);
    Run(0.3);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(fired, 1);
}

// The reports come from the IdleSMB on the idle state, so the same two attacks give two reports
// with it and none without it. The listener is set after Spawn's first frame, so the first entry
// into Idle is not counted.
TEST_F(CharAnimFixture, EveryReturnToIdleIsReported) {
    for (bool withBehaviour : {true, false}) {
        SCOPED_TRACE(withBehaviour);
        Spawn(1, withBehaviour);
        int entered = 0;
        anim->SetAnimIdleEnterListener([&] { ++entered; });
        for (int i = 0; i < 2; ++i) {
            anim->PlayAnim(AnimTrigger::Attack1);
            Run(0.6);
            EXPECT_EQ(State(), "Idle");
        }
        EXPECT_EQ(entered, withBehaviour ? 2 : 0);
    }
}

TEST_F(CharAnimFixture, ListenerWithOwnerGoesWithIt) {
    Spawn();
    int fired = 0;
    Object* owner = world.CreateObject("Owner");
    anim->SetAttackFireListener(owner, [&] { ++fired; });
    Object::Destroy(owner);
    // Lets the destruction of the owner take effect before the event arrives.
    world.Step(0.01);
    // Calls the handler that the clip event names directly, so no attack has to be played.
    anim->OnAnim_Attack_Fire();
    EXPECT_EQ(fired, 0);
}

TEST_F(CharAnimFixture, RunAndAttackClearStaleMoveTriggersButKeepDieAndAttack4) {
    Spawn();
    // Had Attack1 or Attack3 survived the reset, the idle state would have taken it ahead of
    // Attack4, so ending in Attack4 shows that both were cleared.
    for (const char* t : {"Idle", "Attack1", "Attack3", "Attack4", "Die"}) animator->SetTrigger(t);
    anim->ResetAllTrigger();
    // The reset left Attack4 and Die set; the idle state tries Attack4 first.
    world.Step(0.01);
    EXPECT_EQ(State(), "Attack4");
    // A fresh graphic, because the first one still has its Die trigger waiting.
    Spawn();
    animator->SetTrigger("Attack1");
    anim->PlayAnimRun();
    world.Step(0.01);
    EXPECT_EQ(State(), "Run");
    // Goes straight from Run to Attack1 by the run state's own transition, without passing through
    // Idle.
    anim->PlayAnim(AnimTrigger::Attack1);
    world.Step(0.01);
    EXPECT_EQ(State(), "Attack1");
}

// The event sits at the very end of the 0.4 s clip: nothing at about 0.3 s, one report by 0.5 s.
TEST_F(CharAnimFixture, DeathClipReportsItsEnd) {
    Spawn();
    int finished = 0;
    anim->SetDieFinishListener([&] { ++finished; });
    anim->PlayAnimDie();
    Run(0.3);
    EXPECT_EQ(finished, 0);
    Run(0.2);
    EXPECT_EQ(finished, 1);
}

// Shield runs opposite to the argument: it is 1 while the shield holds and 0 once broken.
// BlendTransform follows its argument directly.
TEST_F(CharAnimFixture, FloatsFollowShieldAndTransform) {
    Spawn();
    anim->SetBroken(false);
    EXPECT_EQ(animator->GetFloat("Shield"), 1);
    anim->SetBroken(true);
    EXPECT_EQ(animator->GetFloat("Shield"), 0);
    anim->SetTransform(true);
    EXPECT_EQ(animator->GetFloat("BlendTransform"), 1);
    anim->SetTransform(false);
    EXPECT_EQ(animator->GetFloat("BlendTransform"), 0);
    anim->SetSpeed(1.5f);
    EXPECT_EQ(animator->speed, 1.5f);
}

TEST_F(CharAnimFixture, EffectsSetOnlyTheBoolsTheyHave) {
    // The second entry has no animator. SetFX has to pass over it, and it stays uninitialized to
    // the end.
    Spawn(2);
    anim->SetFX("Smoke", true);
    anim->SetFX("Thrust", true);  // this rig has no thrust: nothing, and no warning
    anim->SetFX("Smoke", false);
    anim->SetFX("Smoke", true);
    EXPECT_TRUE(fx->GetBool("Smoke"));
    const AnimatorFX& e = anim->MoveFx()[0];
    EXPECT_TRUE(e._initialized);
    // Dust is listed although it is a float: the list holds parameter names in the order they were
    // added, so Contains tells whether a name exists, not whether it is a bool.
    EXPECT_EQ(e._names, (std::vector<std::string>{"Smoke", "Dust"}));
    EXPECT_FALSE(anim->MoveFx()[1]._initialized);
    EXPECT_TRUE(e.Contains("Dust"));
    EXPECT_FALSE(e.Contains("Thrust"));
}

TEST_F(CharAnimFixture, EachCheerMovesThePlaybackPointAfterAMoment) {
    Spawn();
    anim->PlayAnimCheer();
    // The blend value is not fixed, so only its range can be checked.
    float blend = animator->GetFloat("BlendCheer");
    EXPECT_GE(blend, 0);
    EXPECT_LE(blend, 1);
    world.Step(0.01);
    ASSERT_EQ(State(), "Cheer");
    Run(0.05);
    // The cheer clip lasts 1 s, so normalized time reads as seconds: about 0.06 here.
    float before = animator->GetCurrentStateInfo().normalizedTime;
    EXPECT_LT(before, 0.1f);
    Run(0.06);
    float after = animator->GetCurrentStateInfo().normalizedTime;
    EXPECT_GE(after, 0.1f);
    EXPECT_LE(after, 0.75f);
    // A second cheer starts a second offset of its own.
    anim->PlayAnimCheer();
    // The cheer state has no transition to itself, so the trigger alone would not restart it. This
    // puts the clip back to its start by hand.
    animator->Play("Cheer", 0, 0);
    Run(0.11);
    EXPECT_GE(animator->GetCurrentStateInfo().normalizedTime, 0.1f);
}

TEST_F(CharAnimFixture, ARunAskedForIsStartedPartWayIntoItsCycleAMomentLater) {
    auto& idleState = unitGraph.states[size_t(unitGraph.FindState("Idle"))];
    for (auto& t : idleState.transitions)
        if (t.to == "Run") t.duration = 0.5f;  // a slow blend, so that the run is still the next state
    Spawn();
    Run(0.1);
    // The routine looks for a run that is being blended in. With none on its way it must end
    // without forcing the graphic into Run.
    anim->StartRoutine(anim->ChangeAnimRunOffset());  // no run asked for: nothing
    Run(0.1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetNextStateInfo().valid);

    anim->PlayAnimRun();
    // The blend starts only when a step consumes the trigger; until then there is no next state
    // for the routine to find.
    world.Step(0.01);
    ASSERT_TRUE(animator->GetNextStateInfo().IsName("Run"));
    anim->StartRoutine(anim->ChangeAnimRunOffset());
    Run(0.03);
    EXPECT_EQ(State(), "Idle") << "it waits a moment first";
    Run(0.04);
    // The blend alone would need 0.5 s, so being in Run after about 0.07 s means that the routine
    // jumped there.
    ASSERT_EQ(State(), "Run");
    // Picked between 0.2 and 0.4, then played on for at most two frames.
    float t = animator->GetCurrentStateInfo().normalizedTime;
    EXPECT_GE(t, 0.2f);
    // The run clip lasts 0.6 s, so 0.07 s of play adds about 0.117 and the upper limit comes to
    // about 0.517.
    EXPECT_LE(t, 0.4f + 0.07f / 0.6f);
}

TEST_F(CharAnimFixture, TweensReplayByTheirIdOnTheGraphicAlone) {
    Spawn();
    Object* wave = Mover(graphic, "Wave");
    Object* fade = Mover(graphic, "FadeOut");
    // The body is finished only after its two movers hang on it, so CharacterGraphics is built
    // with its tweens already below it.
    Object* body = world.CreateUnbuilt("Body");
    auto* graphics = body->AddComponent<CharacterGraphics>();
    Object* bodyWave = Mover(body, "Wave");
    // DamageShake finds its tween by this id, so the spelling must stay the same here and there.
    Object* shake = Mover(body, "DamgeShake");
    world.FinishBuilding(body);
    // Runs longer than the 0.2 s tweens, so a tween that started by itself would already show.
    Run(0.3);
    for (Object* o : {wave, fade, bodyWave, shake}) EXPECT_EQ(X(o), 0) << o->Name();

    anim->PlayTween("Wave");
    Run(0.3);
    EXPECT_NEAR(X(wave), 1, 1e-4);
    EXPECT_EQ(X(fade), 0);
    EXPECT_EQ(X(bodyWave), 0) << "another object's tween of that id stays";

    graphics->PlayTween("Wave");
    Run(0.3);
    EXPECT_NEAR(X(bodyWave), 1, 1e-4);
    EXPECT_EQ(X(shake), 0);
    graphics->DamageShake();
    Run(0.3);
    EXPECT_NEAR(X(shake), 1, 1e-4);
}

TEST(EffectBehavioursTest, SkillEffectReportsEachExitAndAdvisorReportsItsEnd) {
    RegisterBattleGraphicsTypes();  // as the game does before content loads
    World world;
    log::ResetFaults();
    AnimationClip shortClip, idleClip;
    shortClip.length = 0.2f;
    idleClip.length = 1;
    idleClip.loop = true;
    AnimatorController graph;
    graph.AddParameter("Show", AnimatorParameterType::Trigger);
    // Names Blast before that state is added, so the target is given by name and need not exist
    // yet.
    graph.AddState("Idle", &idleClip).transitions = {{"Blast", {{"Show"}}}};
    auto& blast = graph.AddState("Blast", &shortClip);
    blast.transitions = {{"Idle", {}, true, 1}};
    blast.behaviours.push_back(std::make_shared<SkillEffectSMB>());
    // The event name is matched as text against the handler, so it must keep this exact spelling.
    shortClip.AddEvent(0.2f, "OnActionFinsish");

    Object* o = world.CreateObject("Effect");
    o->SetActive(false);
    auto* a = o->AddComponent<Animator>();
    a->SetController(&graph);
    auto* effect = o->AddComponent<AdvisorEffect>();
    o->SetActive(true);
    int exits = 0, completed = 0;
    ASSERT_NE(a->GetBehaviour<SkillEffectSMB>(), nullptr);
    // The listener goes on the behaviour that the animator hands back, not on the one pushed into
    // the graph above.
    a->GetBehaviour<SkillEffectSMB>()->SetOnStateExitListener([&] { ++exits; });
    effect->Show();  // no callback yet: the end of the action is simply not reported
    // One second in all: the 0.2 s clip ends and the graph is back in Idle, the only state from
    // which Show can start it again.
    for (int i = 0; i < 20; ++i) world.Step(0.05);
    EXPECT_EQ(exits, 1);
    effect->OnActionCompleted = [&] { ++completed; };
    effect->Show();
    for (int i = 0; i < 20; ++i) world.Step(0.05);
    // Exits add up over both shows, while completed counts only the second, which had a callback.
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log::FaultCount(), 0);
}

}  // namespace
