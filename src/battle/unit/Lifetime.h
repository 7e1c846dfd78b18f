#pragma once
// Lifetime: ends an object, or just raises an event, after a time of the
// game's frame clock; with reset it counts again from zero after finishing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Lifetime : public engine::Component {
public:
    enum class FinishedAction { None = 0, DisableSeft = 1, DeactiveObject = 2, DestroyObject = 3 };
    using OnExpired = engine::Event<>;

    static void Describe(engine::Fields<Lifetime>& f);

    void Finish();
    void SetExpiredListener(OnExpired::Function l);
    float Tick() const { return _tick; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    void SetFinishedAction(FinishedAction a) { _finishedAction = a; }
    void SetResetOnFinish(bool reset) { _resetOnFinish = reset; }
    /// One step of the countdown over dt seconds.
    void Step(float dt);

protected:
    void Update() override;

private:
    bool _resetOnFinish = false;
    FinishedAction _finishedAction = FinishedAction::None;
    float _time = 0;
    OnExpired _onExpired;
    float _tick = 0;
};

void DescribeEnum(engine::EnumFields<Lifetime::FinishedAction>& e);
