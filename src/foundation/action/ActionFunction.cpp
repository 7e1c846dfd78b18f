/*
 * Calls the stored function on the first update and hands it two callbacks. Updates keep returning
 * Running; the outcome arrives through the done callback, which sets status and stage by way of
 * Finish or Failure.
 */
#include "foundation/action/ActionFunction.h"

#include <algorithm>

namespace Qirv::Action {

// A C++ function has no method name to go by, so an unnamed function task
// is called after its class.
ActionFunction::ActionFunction(Function func) : ActionTask(1, "ActionFunction"), _func(std::move(func)) {}
ActionFunction::ActionFunction(Function2 func) : ActionTask(1, "ActionFunction"), _func2(std::move(func)) {}
ActionFunction::ActionFunction(int value, Function func)
    : ActionTask(value, "ActionFunction"), _func(std::move(func)) {}
ActionFunction::ActionFunction(int value, Function2 func)
    : ActionTask(value, "ActionFunction"), _func2(std::move(func)) {}
ActionFunction::ActionFunction(std::string name, int value, Function func)
    : ActionTask(value, std::move(name)), _func(std::move(func)) {}
ActionFunction::ActionFunction(std::string name, int value, Function2 func)
    : ActionTask(value, std::move(name)), _func2(std::move(func)) {}

// The callbacks hold this flag weakly and test it before touching the task.
ActionFunction::~ActionFunction() { *_alive = false; }

ActionStatus ActionFunction::OnUpdate() {
    if (!_isExecuted) {
        // Set before the call, so a nested update cannot run the function twice.
        _isExecuted = true;
        std::weak_ptr<bool> alive = _alive;
        Progress progress = [this, alive](float p) {
            if (auto a = alive.lock(); a && *a) OnProgress(p);
        };
        Done done = [this, alive](bool ok) {
            if (auto a = alive.lock(); a && *a) OnDone(ok);
        };
        if (_func)
            _func(progress, done);
        else if (_func2)
            _func2(_blackboard, progress, done);
    }
    return ActionStatus::Running;
}

// With weight 4, a report of 0.5 gives 2, and 1.5 is clamped to give 4.
void ActionFunction::OnProgress(float percent) { _valueDone = _value * std::clamp(percent, 0.f, 1.f); }

void ActionFunction::OnDone(bool succeeded) {
    // A failed task also counts its full weight as done.
    _valueDone = _value;
    if (succeeded)
        Finish();
    else
        Failure();
}

float ActionFunction::OnCalcValueDone() { return _status == ActionStatus::Succeed ? _value : _valueDone; }

}  // namespace Qirv::Action
