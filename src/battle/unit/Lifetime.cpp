/*
 * Counts time up to a limit, then raises the expiry event and carries out one chosen ending.
 * Update feeds Step, which calls Finish at the limit, but Finish can also be called directly at
 * any tick. The event comes before the ending, so listeners run before this component disables or
 * destroys anything.
 */
#include "battle/unit/Lifetime.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

void DescribeEnum(engine::EnumFields<Lifetime::FinishedAction>& e) {
    e("None", Lifetime::FinishedAction::None)("DisableSeft", Lifetime::FinishedAction::DisableSeft)(
        "DeactiveObject", Lifetime::FinishedAction::DeactiveObject)("DestroyObject",
                                                                    Lifetime::FinishedAction::DestroyObject);
}

void Lifetime::Describe(engine::Fields<Lifetime>& f) {
    f.Base<engine::Component>();
    f.Add("resetOnFinish", &Lifetime::_resetOnFinish);
    f.Add("finishedAction", &Lifetime::_finishedAction);
    f.Add("time", &Lifetime::_time);
    f.Action("Finish", &Lifetime::Finish);
}

void Lifetime::SetExpiredListener(OnExpired::Function l) { _onExpired.Add(std::move(l)); }

void Lifetime::Update() { Step(float(engine::Time::deltaTime())); }

void Lifetime::Step(float dt) {
    // A time of 0 or less never expires. After expiry the tick equals the time, so Step stays idle
    // until the tick is reset.
    if (!(_time > 0) || !(_tick < _time)) return;
    _tick += dt;
    if (_tick >= _time) {
        // Drops the overshoot: 0.9 plus 0.3 against a time of 1 ends at 1.
        _tick = _time;
        Finish();
    }
}

void Lifetime::Finish() {
    _onExpired.Invoke();
    switch (_finishedAction) {
        case FinishedAction::DisableSeft:
            SetEnabled(false);
            break;
        case FinishedAction::DeactiveObject:
            GetObject()->SetActive(false);
            break;
        case FinishedAction::DestroyObject:
            engine::Object::Destroy(GetObject());
            break;
        case FinishedAction::None:
            break;
    }
    if (_resetOnFinish) _tick = 0;
}
