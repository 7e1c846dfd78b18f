/*
 * Copies the designer's settings into a fresh instance and counts turns between applications; the
 * number of applications left is not changed here.
 */
#include "battle/DamageOvertime.h"

DamageOvertime::DamageOvertime(const DamageOvertime& source)
    : _impactRef(source._impactRef),
      _effectRef(source._effectRef),
      _impactTimes(source._impactTimes),
      _turnInterval(source._turnInterval),
      _valuePercent(source._valuePercent) {}

void DamageOvertime::Describe(engine::Fields<DamageOvertime>& f) {
    f.Add("impactRef", &DamageOvertime::_impactRef);
    f.Add("effectRef", &DamageOvertime::_effectRef);
    f.Add("impactTimes", &DamageOvertime::_impactTimes);
    f.Add("turnInterval", &DamageOvertime::_turnInterval);
    f.Add("valuePercent", &DamageOvertime::_valuePercent);
}

// With an interval of 3 the calls give false, false, true and then repeat; an interval of 1 or
// less gives true every time.
bool DamageOvertime::TickTurn() {
    int n = _tickTurn + 1;
    if (n >= _turnInterval) {
        _tickTurn = 0;
        return true;
    }
    _tickTurn = n;
    return false;
}
