#pragma once
// The wall clock the records read: the game's server time (milliseconds
// since 1970, UTC), unless a test puts a clock of its own in its place.

#include <functional>

class RecordClock {
public:
    static double Now();
    /// Replaces the source; an empty function restores the server time.
    static void SetSource(std::function<double()> source);
};
