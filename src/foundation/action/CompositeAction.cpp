/*
 * Shares one blackboard down a task tree, sums the children's values and advances a single child
 * by one frame for the subclasses.
 */
#include "foundation/action/CompositeAction.h"

namespace Qirv::Action {

CompositeAction& CompositeAction::AddChild(std::shared_ptr<ActionTask> action) {
    // The field is set and the hook called by hand, so an action that is itself a composite passes
    // the blackboard on to its own children. `action` must not be null.
    action->_blackboard = _blackboard;
    action->OnSetBlackboard(_blackboard);
    _children.push_back(std::move(action));
    return *this;
}

float CompositeAction::OnCalcValue() {
    float sum = 0;
    for (auto& child : _children) sum += child->CalcValue();
    return sum;
}

float CompositeAction::OnCalcValueDone() {
    float sum = 0;
    for (auto& child : _children) sum += child->CalcValueDone();
    return sum;
}

void CompositeAction::OnSetBlackboard(const std::shared_ptr<ActionBlackboard>& blackboard) {
    for (auto& child : _children) child->SetBlackboard(blackboard);
}

ActionStatus CompositeAction::Step(ActionTask& child) {
    // Init runs only while the child is still in its Init stage; later frames go straight to
    // Update.
    if (child._stage == ActionStage::Init) child.Init();
    ActionStatus r = child.Update();
    Conclude(child, r);
    return r;
}

}  // namespace Qirv::Action
