#pragma once
// ToastSMB: a state behaviour for the animation of a short message. It
// tells its listeners when the state it sits on is left, which is when the
// message has finished showing.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Event.h"

namespace Qirv::Toast {

class ToastSMB : public engine::StateMachineBehaviour {
public:
    using OnSMBExit = engine::Event<engine::Animator&>;
    static void Describe(engine::Fields<ToastSMB>& f) { f.Base<engine::StateMachineBehaviour>().Name("ToastSMB"); }

    OnSMBExit onSMBExit;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace Qirv::Toast
