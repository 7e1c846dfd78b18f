#pragma once
// The wall clock the records read: milliseconds since 1970 (UTC), whole.
// By default the device's clock; the program points it at the game's one
// time source at start-up, and tests at a clock of their own.

#include <functional>

class RecordClock {
public:
    static double Now();
    /// Replaces the source; an empty function restores the device clock.
    static void SetSource(std::function<double()> source);
};
