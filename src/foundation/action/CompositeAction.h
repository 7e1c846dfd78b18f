#pragma once
// CompositeAction: a task made of child tasks. Its weight and progress are
// the sums of its children's, and the whole tree shares the blackboard set
// on its root.

#include <memory>
#include <vector>

#include "foundation/action/ActionTask.h"

namespace Qirv::Action {

class CompositeAction : public ActionTask {
public:
    const std::vector<std::shared_ptr<ActionTask>>& Children() const { return _children; }
    /// Appends `action` and hands it this composite's blackboard; returns this composite.
    CompositeAction& AddChild(std::shared_ptr<ActionTask> action);

protected:
    CompositeAction() { _blackboard = std::make_shared<ActionBlackboard>(""); }
    explicit CompositeAction(std::string name) : ActionTask(name) {
        _blackboard = std::make_shared<ActionBlackboard>(std::move(name));
    }

    float OnCalcValue() override;
    float OnCalcValueDone() override;
    void OnSetBlackboard(const std::shared_ptr<ActionBlackboard>& blackboard) override;

    /// Runs one child's frame: initialises it when it is reached first,
    /// updates it and finishes it when it reports an end.
    static ActionStatus Step(ActionTask& child);

    std::vector<std::shared_ptr<ActionTask>> _children;
};

}  // namespace Qirv::Action
