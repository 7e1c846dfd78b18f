#include "foundation/action/SeriesAction.h"

namespace Qirv::Action {

ActionStatus SeriesAction::OnUpdate() {
    for (size_t i = 0; i < _children.size(); ++i) {
        ActionTask& child = *_children[i];
        if (child.Stage() == ActionStage::Finish) continue;
        if (i > 0 && _failBreak) {
            const ActionTask& previous = *_children[i - 1];
            if (previous.Status() == ActionStatus::Failured || previous.ValueDone() / previous.Value() < 1)
                return ActionStatus::Failured;
        }
        if (Step(child) == ActionStatus::Running) return ActionStatus::Running;
    }
    // No later child checks the last one, so check it here: a series that
    // must stop on failure does not report success when its last step failed.
    if (_failBreak && !_children.empty() && _children.back()->Status() == ActionStatus::Failured)
        return ActionStatus::Failured;
    return ActionStatus::Succeed;
}

}  // namespace Qirv::Action
