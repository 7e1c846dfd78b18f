/*
 * Steps each unfinished child once per frame and reports Running while one still runs; with no
 * children it succeeds at once.
 */
#include "foundation/action/ParallelAction.h"

namespace Qirv::Action {

ActionStatus ParallelAction::OnUpdate() {
    bool all = true;
    for (auto& child : _children) {
        if (child->Stage() == ActionStage::Finish) continue;
        // Step stands left of && so that a running child does not keep the later ones from being
        // stepped this frame.
        all = Step(*child) != ActionStatus::Running && all;
    }
    return all ? ActionStatus::Succeed : ActionStatus::Running;
}

}  // namespace Qirv::Action
