/*
 * Advances elapsed time until it reaches the length, then stops until Reset, which keeps the
 * length.
 */
#include "battle/TimeTick.h"

void TimeTick::Describe(engine::Fields<TimeTick>& f) {
    f.Add("time", &TimeTick::_time);
    f.Add("tick", &TimeTick::_tick);
    f.Add("running", &TimeTick::_running);
    f.Add("skip", &TimeTick::_skip);
}

void TimeTick::Reset() {
    _running = true;
    _skip = false;
    _tick = 0;
}

void TimeTick::Tick(float dt) {
    if (!_running) return;
    _tick += dt;
    if (_time <= _tick) {
        _running = false;
        // Drops the overshoot: length 1 with two ticks of 0.6 ends at 1, not 1.2.
        _tick = _time;
    }
}
