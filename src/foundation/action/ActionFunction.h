#pragma once
// ActionFunction: a task that runs a function once and lets it report its
// own progress and result through two callbacks, now or on a later frame.
// Until the finish callback is called the task keeps running. The
// callbacks may outlive the task; after it is gone they do nothing.

#include <functional>
#include <memory>

#include "foundation/action/ActionTask.h"

namespace Qirv::Action {

class ActionFunction : public ActionTask {
public:
    using Progress = std::function<void(float percent)>;
    using Done = std::function<void(bool succeeded)>;
    using Function = std::function<void(Progress, Done)>;
    using Function2 = std::function<void(std::shared_ptr<ActionBlackboard>, Progress, Done)>;

    explicit ActionFunction(Function func);
    explicit ActionFunction(Function2 func);
    ActionFunction(int value, Function func);
    ActionFunction(int value, Function2 func);
    ActionFunction(std::string name, int value, Function func);
    ActionFunction(std::string name, int value, Function2 func);
    ~ActionFunction() override;

    bool IsExecuted() const { return _isExecuted; }

protected:
    ActionStatus OnUpdate() override;
    float OnCalcValueDone() override;

private:
    void OnProgress(float percent);
    void OnDone(bool succeeded);

    Function _func;
    Function2 _func2;
    bool _isExecuted = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Qirv::Action
