#pragma once
// ParallelAction: runs all its children side by side and succeeds once
// every one has ended. A failed child counts as ended: a parallel task
// never fails.

#include "foundation/action/CompositeAction.h"

namespace Qirv::Action {

class ParallelAction : public CompositeAction {
public:
    ParallelAction() = default;
    explicit ParallelAction(std::string name) : CompositeAction(std::move(name)) {}

protected:
    ActionStatus OnUpdate() override;
};

}  // namespace Qirv::Action
