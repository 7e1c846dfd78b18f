/*
 * Passes the end of an animation state on to whoever listens to onSMBExit, with the animator that
 * left it.
 */
#include "foundation/ui/ToastSMB.h"

namespace Qirv::Toast {

void ToastSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    onSMBExit.Invoke(animator);
}

}  // namespace Qirv::Toast
