#pragma once
// ActionDelay: a task that waits so many seconds of game time (it stops
// while the game is paused). It reports no progress on the way.

#include "foundation/action/ActionTask.h"

namespace Qirv::Action {

class ActionDelay : public ActionTask {
public:
    explicit ActionDelay(float delayTime) : ActionTask(1, "ActionDelay"), _delayTime(delayTime) {}
    ActionDelay(int value, float delayTime) : ActionTask(value, "ActionDelay"), _delayTime(delayTime) {}
    ActionDelay(std::string name, int value, float delayTime)
        : ActionTask(value, std::move(name)), _delayTime(delayTime) {}

    float DelayTime() const { return _delayTime; }

protected:
    ActionStatus OnUpdate() override;

private:
    float _delayTime;
    float _tick = 0;
};

}  // namespace Qirv::Action
