/*
 * Wraps the overridable hooks in fixed state changes. Update itself changes neither stage nor
 * status; it returns its hook's result, which the caller passes to Conclude.
 */
#include "foundation/action/ActionTask.h"

#include "engine/core/TypeInfo.h"

namespace Qirv::Action {

std::string ActionTask::Name() const {
    if (_name) return *_name;
    // Uses the object's actual class, so a dotted name such as A.B.C gives C.
    std::string dotted = engine::DottedTypeName(typeid(*this));
    size_t dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

void ActionTask::SetBlackboard(std::shared_ptr<ActionBlackboard> blackboard) {
    _blackboard = std::move(blackboard);
    OnSetBlackboard(_blackboard);
}

void ActionTask::Init() {
    // Runs before the state is set, so a status or stage assigned in the hook is overwritten.
    OnInit();
    _status = ActionStatus::Running;
    _stage = ActionStage::Proccess;
}

ActionStatus ActionTask::Update() {
    ActionStatus r = OnUpdate();
    _valueDone = OnCalcValueDone();
    return r;
}

void ActionTask::Finish() {
    _status = ActionStatus::Succeed;
    // Set before the hook, which therefore sees the task as finished.
    _stage = ActionStage::Finish;
    OnFinish();
}

void ActionTask::Failure() {
    _status = ActionStatus::Failured;
    _stage = ActionStage::Finish;
    OnFailure();
}

float ActionTask::CalcValue() { return _value = OnCalcValue(); }

float ActionTask::CalcValueDone() { return _valueDone = OnCalcValueDone(); }

void ActionTask::Conclude(ActionTask& task, ActionStatus result) {
    if (result == ActionStatus::Succeed)
        task.Finish();
    else if (result == ActionStatus::Failured)
        task.Failure();
}

}  // namespace Qirv::Action
