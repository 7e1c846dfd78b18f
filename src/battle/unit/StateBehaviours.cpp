/*
 * Reacts to animator states being entered and left. IdleSMB and RunSMB pass the entry on to their
 * listeners, RunSMB then restarts its state at a random offset, and DieSMB destroys the animated
 * object on exit. AnimSMB matches states against a fixed list of names.
 */
#include "battle/unit/StateBehaviours.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/util/RandomSource.h"

void IdleSMB::Describe(engine::Fields<IdleSMB>& f) { f.Base<engine::StateMachineBehaviour>(); }
void IdleSMB::AddListener(engine::Event<>::Function l) { _stateEnterListener.Add(std::move(l)); }
void IdleSMB::AddListener(const engine::Handle* owner, engine::Event<>::Function l) {
    _stateEnterListener.Add(owner, std::move(l));
}
void IdleSMB::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) { _stateEnterListener.Invoke(); }

void RunSMB::Describe(engine::Fields<RunSMB>& f) { f.Base<engine::StateMachineBehaviour>(); }
void RunSMB::AddListener(engine::Event<>::Function l) { _stateEnterListener.Add(std::move(l)); }
void RunSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // Replaying the state enters it again at once; that entry is our own.
    if (_replaying) return;
    // Listeners hear of the entry before the replay, and once only, because the nested entry
    // returns above.
    _stateEnterListener.Invoke();
    // The soldiers of one group start their run cycles out of step.
    float t = engine::RandomSource::Default().Cosmetic().Range(0.f, 0.7f);
    // The flag must be up before Play: the nested OnStateEnter would otherwise call Play again,
    // without end.
    _replaying = true;
    animator.Play(state.name, layer, t);
    _replaying = false;
}

void DieSMB::Describe(engine::Fields<DieSMB>& f) { f.Base<engine::StateMachineBehaviour>(); }
void DieSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Destroys the object that carries the animator, not just this behaviour, so the death state
    // must not be left while the body is still needed.
    engine::Object::Destroy(animator.GetObject());
}

void AnimSMB::Describe(engine::Fields<AnimSMB>& f) { f.Base<engine::StateMachineBehaviour>(); }

// A new attack state has to be added to this list to be recognised.
bool AnimSMB::IsUnitState(const engine::AnimatorStateInfo& state) {
    for (const char* n : {"Attack1", "Attack2", "Attack3", "Attack4", "Idle", "Run"})
        if (state.IsName(n)) return true;
    return false;
}
void AnimSMB::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state, int) { (void)IsUnitState(state); }
void AnimSMB::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& state, int) { (void)IsUnitState(state); }
void AnimSMB::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    (void)IsUnitState(state);
}
