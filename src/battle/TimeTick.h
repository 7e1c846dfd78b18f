#pragma once
// TimeTick: a countdown the battle advances by its own frame delta. It is a
// plain value with a field table, so a timer kept on a scene component takes
// the length (and state) written in the scene when it loads.
//
// A timer is running, finished (elapsed clamped to its length) or skipped
// (reported as finished whatever its elapsed time). Reset returns it to
// running from any state; a finished timer ignores Tick until then.

#include "engine/core/Fields.h"

class TimeTick {
public:
    TimeTick() = default;
    explicit TimeTick(float time) : _time(time) {}

    static void Describe(engine::Fields<TimeTick>& f);

    float Time() const { return _time; }
    /// Takes effect at the next Tick; IsMax compares against it at once.
    void SetTime(float time) { _time = time; }
    float Elapsed() const { return _tick; }
    bool IsRunning() const { return _running; }
    /// Nothing has elapsed yet (exactly zero).
    bool IsMin() const { return _tick == 0; }
    /// Skipped, or the elapsed time has reached the length.
    bool IsMax() const { return _skip || _time <= _tick; }

    void Reset();
    /// Counts as finished from now on, without touching the elapsed time.
    void Skip() { _skip = true; }
    /// Advances a running timer; it stops, clamped to its length, once it
    /// reaches it (a timer of length 0 finishes on its first tick).
    void Tick(float dt);

    bool operator==(const TimeTick&) const = default;

private:
    float _time = 1;
    float _tick = 0;
    bool _running = true;
    bool _skip = false;
};
