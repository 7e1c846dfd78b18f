/*
 * Passes moments of an animation on to listeners: leaving a skill effect state raises an event,
 * and the end of an advisor's clip calls one callback.
 */
#include "battle/graphics/EffectBehaviours.h"

void AttackSMB::Describe(engine::Fields<AttackSMB>& f) { f.Base<engine::StateMachineBehaviour>(); }

void AttackSMB::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

void SkillEffectSMB::Describe(engine::Fields<SkillEffectSMB>& f) { f.Base<engine::StateMachineBehaviour>(); }

void SkillEffectSMB::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) { _onStateExit.Invoke(); }

void AdvisorEffect::Describe(engine::Fields<AdvisorEffect>& f) {
    f.Base<engine::Component>();
    f.Action("Show", &AdvisorEffect::Show);
    f.Action("OnActionFinsish", &AdvisorEffect::OnActionFinsish);
}

void AdvisorEffect::Awake() { _animator = GetComponent<engine::Animator>(); }

void AdvisorEffect::Show() {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(SHOW);
}

void AdvisorEffect::OnActionFinsish() {
    // The callback may be unset, and calling an empty std::function throws, hence the test. It is
    // a single slot: a new assignment replaces the old one.
    if (OnActionCompleted) OnActionCompleted();
}
