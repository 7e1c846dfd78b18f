/*
 * Drives an Animator through a small state machine and checks which state it is in, how far it has
 * played and what it called on the way. Each test may change the shared controller, then spawns a
 * unit, sets parameters and steps the world, since conditions are weighed during a step while Play
 * and SetController act at once. The Tracer behaviour records callbacks through a global pointer
 * that the fixture sets up and clears. States and transitions are changed by index, so the order
 * in which SetUp adds them is part of what the tests rely on.
 */
#include "AnimTestKit.h"

#include "engine/anim/Animator.h"

using namespace animtest;

namespace {

// Animators make their own copies of a behaviour, so no test can hand each copy a list. They all
// write through this pointer instead, and a null one drops the note.
std::vector<std::string>* g_calls = nullptr;

/// Notes each callback with its own identity, so fresh copies show apart.
class Tracer : public StateMachineBehaviour {
public:
    // The label is described and turns up in each animator's copy, so a note can be traced to its
    // pattern. The update counter is not described.
    static void Describe(Fields<Tracer>& f) {
        f.Base<StateMachineBehaviour>().Name("AnimTestTracer");
        f.Add("label", &Tracer::label);
    }
    std::string label;
    int updates = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { note("enter", s); }
    // Only the first update of a copy is noted, so the expected list does not depend on how many
    // frames a state lasts. The count is not reset when the state is entered again.
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        if (updates++ == 0) note("update", s);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { note("exit", s); }

private:
    void note(const char* what, const AnimatorStateInfo& s) {
        if (g_calls) g_calls->push_back(label + ":" + what + ":" + s.name);
    }
};

/// Idle (looping, 1 s) -> Strike on the Attack trigger; Strike (0.5 s) back
/// to Idle at its end; any state -> Hurt when Hurt is set; Run while Speed > 0.1.
struct AnimatorFixture : WorldFixture {
    AnimationClip idle, strike, hurt, run;
    AnimatorController controller;
    std::vector<std::string> calls;
    Object* unit = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        g_calls = &calls;
        idle.length = 1;
        idle.loop = true;
        strike.length = 0.5f;
        strike.AddEvent(0.25f, "OnHit", "5");
        hurt.length = 0.4f;
        run.length = 0.6f;
        run.loop = true;
        // Some tests reach parameters by position: Speed is at index 2.
        controller.AddParameter("Attack", AnimatorParameterType::Trigger)
            .AddParameter("Hurt", AnimatorParameterType::Trigger)
            .AddParameter("Speed", AnimatorParameterType::Float)
            .AddParameter("Grounded", AnimatorParameterType::Bool)
            .AddParameter("Combo", AnimatorParameterType::Int);
        // The tests index the states in this order: Idle 0, Strike 1, Hurt 2, Run 3. Within Idle,
        // the transition to Run is at index 1. With no default state named, an animator starts in
        // Idle, the first one added.
        controller.AddState("Idle", &idle).transitions = {
            {"Strike", {{"Attack"}}},
            {"Run", {{"Speed", ConditionMode::Greater, 0.1f}}},
        };
        // No conditions, only an exit time of 1: the state leaves once it has played one full
        // pass.
        controller.AddState("Strike", &strike).transitions = {{"Idle", {}, true, 1}};
        controller.AddState("Hurt", &hurt).transitions = {{"Idle", {}, true, 1}};
        controller.AddState("Run", &run).transitions = {{"Idle", {{"Speed", ConditionMode::Less, 0.1f}}}};
        AnimatorTransition toHurt{"Hurt", {{"Hurt"}}};
        // Without this, setting Hurt again while already in that state would not restart it.
        toHurt.canTransitionToSelf = true;
        controller.anyState = {toHurt};
    }
    void TearDown() override {
        // Cleared while `calls` still exists. The list is destroyed before the base's world, and a
        // callback after this point is simply dropped.
        g_calls = nullptr;
        WorldFixture::TearDown();
    }
    // Points `unit` and `animator` at the new object and leaves an earlier one alive in the world,
    // so a test can run two side by side if it keeps the first pointer. The Receiver is there to
    // catch Strike's event.
    void Spawn(const char* name = "Unit") {
        unit = world.CreateObject(name);
        unit->AddComponent<Receiver>();
        animator = unit->AddComponent<Animator>();
        animator->SetController(&controller);
    }
    // During a cross-fade this is still the state being left. It changes when the fade is over.
    std::string State() { return animator->GetCurrentStateInfo().name; }
};

}  // namespace

TEST_F(AnimatorFixture, TriggerSetBeforeTheFirstFrameLatchesUntilATransitionUsesIt) {
    Spawn();
    animator->SetTrigger("Attack");
    EXPECT_EQ(State(), "Idle");
    world.Step(0.1);
    EXPECT_EQ(State(), "Strike");
    EXPECT_FALSE(animator->GetBool("Attack"));  // used up
    // The frame that made the transition gave Strike no time of its own, so it is now at 0.2, just
    // short of the event at 0.25.
    world.Step(0.2);
    EXPECT_TRUE(unit->GetComponent<Receiver>()->log.empty());
    // At 0.55 Strike has passed both its event and its end, so one frame fires the hit and also
    // goes back to Idle.
    world.Step(0.35);
    EXPECT_EQ(unit->GetComponent<Receiver>()->log, (std::vector<std::string>{"hit5"}));
    EXPECT_EQ(State(), "Idle");

    // Set while nothing can use it, a trigger waits for the state that can.
    animator->Play("Run");
    animator->SetFloat("Speed", 1);
    animator->SetTrigger("Attack");
    for (int i = 0; i < 5; ++i) world.Step(0.1);
    EXPECT_EQ(State(), "Run");
    EXPECT_TRUE(animator->GetBool("Attack"));
    // Run can only leave for Idle, and only Idle can use Attack. That takes two frames, one for
    // each transition.
    animator->SetFloat("Speed", 0);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(State(), "Strike");
    // Were the reset to fail, the short step after Strike's end would carry Idle straight into
    // Strike again.
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    world.Step(0.6);
    world.Step(0.1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, TriggerSetOnAHiddenAnimatorWaitsForItToWake) {
    // A pop-up built hidden: its animator has not woken when game code sets the trigger.
    Object* popup = world.CreateObject("Popup");
    popup->SetActive(false);
    animator = popup->AddComponent<Animator>();
    animator->SetController(&controller);
    animator->SetTrigger("Attack");
    // A frame passes while the object is hidden, to show that neither the wait nor the later
    // waking clears the trigger.
    world.Step(0.1);
    EXPECT_FALSE(animator->IsAwoken());
    popup->SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(State(), "Strike");
}

TEST_F(AnimatorFixture, UnknownParametersAndStatesAreIgnored) {
    Spawn();
    int warnings = 0;
    // The sink counts only warnings that mention the name, so other log lines cannot upset the
    // result. It holds a reference to a local and is removed before that goes away.
    int sink = log::AddSink([&](LogLevel level, std::string_view, std::string_view text) {
        if (level == LogLevel::Warning && text.find("Jump") != std::string_view::npos) ++warnings;
    });
    for (int i = 0; i < 3; ++i) animator->SetTrigger("Jump");
    log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);            // once, not every frame a screen calls it
    // Speed is a Float, so a Bool write must leave it at 0 rather than turn it into 1, which would
    // send Idle to Run.
    animator->SetBool("Speed", true);  // of another type
    animator->SetInteger("Nope", 3);
    animator->Play("Fly");
    EXPECT_FALSE(animator->HasParameter("Jump"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    world.Step(0.1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, ConditionsOnEachParameterType) {
    controller.states[0].transitions = {
        {"Run", {{"Grounded", ConditionMode::IfNot}, {"Combo", ConditionMode::Equals, 2}}},
        {"Hurt", {{"Combo", ConditionMode::NotEquals, 0}, {"Grounded", ConditionMode::If}}},
    };
    // With the any-state list empty, Hurt can be entered only through the conditions under test.
    controller.anyState.clear();
    Spawn();
    // Each transition needs both of its conditions. Combo is 2, which suits both, so Grounded
    // alone decides: set, it blocks the first and lets the second through.
    animator->SetBool("Grounded", true);
    animator->SetInteger("Combo", 2);
    world.Step(0.1);
    EXPECT_EQ(State(), "Hurt");
    animator->Play("Idle");
    animator->SetBool("Grounded", false);
    world.Step(0.1);
    EXPECT_EQ(State(), "Run");
    // Unlike a trigger, an Int is not used up by the transition it allowed.
    EXPECT_EQ(animator->GetInteger("Combo"), 2);
}

TEST_F(AnimatorFixture, AnyStateTransitionsLeaveEveryStateAndMayRestartTheirOwn) {
    Spawn();
    world.Step(0.1);
    animator->SetTrigger("Hurt");
    world.Step(0.1);
    EXPECT_EQ(State(), "Hurt");
    // Halfway through Hurt, 0.2 of 0.4 s, so the zero below can only come from a restart.
    world.Step(0.2);
    animator->SetTrigger("Hurt");
    world.Step(0.1);
    EXPECT_EQ(State(), "Hurt");
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0, 1e-6);  // started again

    // The animator reads the controller it shares, so the change counts from the next step. Two
    // steps of 0.1 bring Hurt to 0.2 / 0.4 = 0.5, where a restart would show 0.
    controller.anyState[0].canTransitionToSelf = false;
    world.Step(0.1);
    animator->SetTrigger("Hurt");
    world.Step(0.1);
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 0.4f);  // kept playing
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheSourceToPlayThatFar) {
    // An exit time above 1 counts passes since the state was entered: with a length of 1 s, Idle
    // must play for 2.5 s.
    controller.states[0].transitions = {{"Run", {}, true, 2.5f}};
    Spawn();
    world.Step(0.1);
    for (int i = 0; i < 23; ++i) world.Step(0.1);
    EXPECT_EQ(State(), "Idle");  // 2.4 passes
    world.Step(0.1);
    EXPECT_EQ(State(), "Run");

    // Below one pass on a looping state: at that point of whichever pass comes next.
    controller.states[3].transitions = {{"Idle", {{"Grounded"}}, true, 0.5f}};
    // Starting at 0.6, the point 0.5 of this pass is already gone, so the transition has to wait
    // for 1.5. Run lasts 0.6 s, so each 0.06 s is a tenth of a pass.
    animator->Play("Run", 0, 0.6f);
    animator->SetBool("Grounded", true);
    world.Step(0.12);  // 0.8 passes
    EXPECT_EQ(State(), "Run");
    world.Step(0.36);  // 1.4
    EXPECT_EQ(State(), "Run");
    world.Step(0.06);  // 1.5
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, PlayJumpsToANormalisedTimeAndWritesThePose) {
    run.AddCurve("", "Transform", "position.x", {{0, 0, 0, 0, KeyInterpolation::Linear}, {0.6f, 6}});
    Spawn();
    animator->Play("Run", -1, 0.5f);
    // No step has run since Play, so the pose must have been written by the call itself: 0.3 s
    // along a line from 0 to 6 gives 3.
    EXPECT_NEAR(unit->GetTransform()->LocalPosition().x, 3, 1e-4);
    AnimatorStateInfo s = animator->GetCurrentStateInfo();
    EXPECT_TRUE(s.IsName("Run"));
    EXPECT_EQ(s.nameHash, StateNameHash("Run"));
    EXPECT_FLOAT_EQ(s.length, 0.6f);
    EXPECT_NEAR(s.normalizedTime, 0.5f, 1e-6);
    // Keeps Run from leaving for Idle, which it does while Speed is below 0.1.
    animator->SetFloat("Speed", 1);
    world.Step(0.15);
    EXPECT_NEAR(unit->GetTransform()->LocalPosition().x, 4.5, 1e-4);
    // A speed of 0 freezes the state's clock: a whole second later it is still at 0.45 / 0.6 =
    // 0.75.
    animator->speed = 0;
    world.Step(1);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.75f, 1e-5);
}

TEST_F(AnimatorFixture, CrossFadeReportsBothStatesAndBlends) {
    // Idle holds x at 0 and Run holds it at 10, so x divided by 10 is the weight of the fade.
    idle.AddCurve("", "Transform", "position.x", {{0, 0}, {1, 0}});
    run.AddCurve("", "Transform", "position.x", {{0, 10}, {0.6f, 10}});
    controller.states[0].transitions[1].duration = 0.4f;
    // The same parameter both opens the transition and sets how fast Run plays, here twice as
    // fast.
    controller.states[3].speedParameter = "Speed";
    Spawn();
    animator->SetFloat("Speed", 2);
    world.Step(0.1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->GetNextStateInfo().IsName("Run"));
    EXPECT_FLOAT_EQ(animator->GetNextStateInfo().speed, 2);
    world.Step(0.2);
    EXPECT_NEAR(unit->GetTransform()->LocalPosition().x, 5, 1e-4);  // halfway through the fade
    world.Step(0.2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(State(), "Run");
    EXPECT_FALSE(animator->GetNextStateInfo().valid);
    // Run has been playing since the fade began: 0.4 s at double speed is 0.8 s, over a length of
    // 0.6.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.4 * 2 / 0.6, 1e-4);
}

TEST_F(AnimatorFixture, BehavioursAreFreshPerAnimatorAndCalledInOrder) {
    Register<Tracer>();  // as the game registers its types before loading content
    auto pattern = std::make_shared<Tracer>();
    pattern->label = "A";
    controller.states[1].behaviours.push_back(pattern);
    auto idleTracer = std::make_shared<Tracer>();
    idleTracer->label = "I";
    controller.states[0].behaviours.push_back(idleTracer);
    Spawn("First");
    Animator* first = animator;
    Spawn("Second");
    // Only the first unit gets the trigger, so the second stays in Idle and shows that the two do
    // not share state.
    first->SetTrigger("Attack");
    world.Step(0.1);
    world.Step(0.1);
    // Strike is now at 0.6, past its 0.5, so the first unit exits and enters Idle. Its Idle copy
    // had left before any update, so its first update is noted only now.
    world.Step(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"I:enter:Idle", "I:exit:Idle", "A:enter:Strike",
                                               "A:update:Strike",                // the first unit
                                               "I:enter:Idle", "I:update:Idle",  // the second
                                               "A:exit:Strike", "I:enter:Idle", "I:update:Idle"}));
    EXPECT_EQ(pattern->updates, 0);  // the controller's copy only serves as a pattern
}

TEST_F(AnimatorFixture, ContentActionsTakeTheirArgumentAsText) {
    Spawn();
    // The C++ method can be called by name or by id. The action offered to content must be the one
    // that takes text.
    const ActionInfo* set = TypeOf<Animator>()->FindAction("SetTrigger");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->argKind, Kind::String);
    set->call(animator, ActionArg(std::string("Attack")));
    EXPECT_TRUE(animator->GetBool("Attack"));
    world.Step(0.1);
    EXPECT_EQ(State(), "Strike");

    const ActionInfo* play = TypeOf<Animator>()->FindAction("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->argKind, Kind::String);
    play->call(animator, ActionArg(std::string("Hurt")));
    // Play takes effect within the call, through the action as well, so no step is needed before
    // this check.
    EXPECT_EQ(State(), "Hurt");
    EXPECT_TRUE(animator->HasState("Run"));
    EXPECT_FALSE(animator->HasState("Fly"));
}

TEST_F(AnimatorFixture, ControllerTakenAtRunTimeStartsFromItsDefaults) {
    unit = world.CreateObject("Late");
    animator = unit->AddComponent<Animator>();
    world.Step(0.1);
    EXPECT_FALSE(animator->GetCurrentStateInfo().valid);
    // Set before the controller is handed over, because the defaults are taken at that moment. No
    // step follows, so both the value and the start state must be there at once.
    controller.parameters[2].defaultFloat = 0.5f;
    controller.defaultState = "Strike";
    animator->SetController(&controller);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(State(), "Strike");
    // Taking the controller away drops its parameters too, and a step without one must cause no
    // fault, which the teardown checks.
    animator->SetController(nullptr);
    world.Step(0.1);
    EXPECT_FALSE(animator->HasParameter("Speed"));
}

TEST_F(AnimatorFixture, IdsNameParametersAndStatesAndBehavioursAreTheAnimatorsOwn) {
    auto tracer = std::make_shared<Tracer>();
    tracer->label = "t";
    controller.states[0].behaviours.push_back(tracer);
    Register<Tracer>();
    Spawn();
    // An id is the hash of a name, and both forms reach the same parameter: values set by one are
    // read back by the other below.
    animator->SetTrigger(Animator::StringToHash("Attack"));
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Attack")));
    animator->SetFloat(Animator::StringToHash("Speed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    animator->SetFloat(Animator::StringToHash("NoSuchParameter"), 1);  // ignored, like an unknown name
    animator->SetBool(Animator::StringToHash("Grounded"), true);
    animator->SetInteger(Animator::StringToHash("Combo"), 3);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Combo")), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 0.5f);
    animator->Play(Animator::StringToHash("Hurt"), 0, 0.5f);
    EXPECT_EQ(State(), "Hurt");
    // State ids come from the same hash as parameter ids, so the result can be compared with the
    // state's reported hash.
    EXPECT_EQ(animator->GetCurrentStateInfo().nameHash, Animator::StringToHash("Hurt"));
    EXPECT_EQ(animator->Parameters().size(), 5u);
    // The copy exists without the world having been stepped since the spawn.
    Tracer* own = animator->GetBehaviour<Tracer>();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, tracer.get()) << "each animator has a fresh copy";
    EXPECT_EQ(own->label, "t");
}
