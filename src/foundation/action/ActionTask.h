#pragma once
// ActionTask: one task of a task tree that advances once a frame. A task
// has a weight (Value) and a progress in the same units (ValueDone), so a
// tree's root gives a weighted completion ratio for a loading bar. Its
// container moves it Init -> Proccess -> Finish; a finished task stays
// finished. Subclasses override the On... hooks.

#include <memory>
#include <optional>
#include <string>

#include "foundation/action/ActionBlackboard.h"
#include "foundation/action/ActionStatus.h"

namespace Qirv::Action {

class ActionTask {
public:
    /// Named after its class.
    ActionTask() = default;
    explicit ActionTask(std::string name) : _name(std::move(name)) {}
    explicit ActionTask(int value) : _name("ActionTask"), _value(float(value)) {}
    ActionTask(int value, std::string name) : _name(std::move(name)), _value(float(value)) {}
    virtual ~ActionTask() = default;
    ActionTask(const ActionTask&) = delete;
    ActionTask& operator=(const ActionTask&) = delete;

    ActionStage Stage() const { return _stage; }
    ActionStatus Status() const { return _status; }
    /// The given name, or the short name of the task's class.
    std::string Name() const;
    const std::shared_ptr<ActionBlackboard>& Blackboard() const { return _blackboard; }
    float Value() const { return _value; }
    float ValueDone() const { return _valueDone; }
    /// ValueDone / Value (not a number for a task of weight 0).
    float PercentDone() const { return _valueDone / _value; }

    void SetBlackboard(std::shared_ptr<ActionBlackboard> blackboard);
    void Init();
    ActionStatus Update();
    void Finish();
    void Failure();
    float CalcValue();
    float CalcValueDone();

protected:
    virtual void OnInit() {}
    virtual ActionStatus OnUpdate() { return ActionStatus::Running; }
    virtual void OnFinish() {}
    virtual void OnFailure() {}
    virtual float OnCalcValue() { return _value; }
    virtual float OnCalcValueDone() { return _valueDone; }
    virtual void OnSetBlackboard(const std::shared_ptr<ActionBlackboard>&) {}

    /// Finishes `task` by what its update returned (Running leaves it be).
    static void Conclude(ActionTask& task, ActionStatus result);

    ActionStatus _status = ActionStatus::Running;
    ActionStage _stage = ActionStage::Init;
    std::optional<std::string> _name;
    float _value = 1;
    float _valueDone = 0;
    std::shared_ptr<ActionBlackboard> _blackboard;

    friend class CompositeAction;
    friend class ActionManager;
};

}  // namespace Qirv::Action
