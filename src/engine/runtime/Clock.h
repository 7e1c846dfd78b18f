#pragma once
// Clock: the wall clock as the game reads it (daily rewards, timers that
// run while the game is closed, dates in records). It reads the system's
// clock unless a driver replaces the source: the developer tool makes it
// follow its simulated clock so that the same seed gives the same run.
// The source is process-wide, like the system clock it stands in for.

#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    /// Milliseconds since 1970 (UTC).
    static int64_t NowMs();
    /// Replaces where NowMs reads from; an empty function restores the system clock.
    static void SetSource(std::function<int64_t()> source);
};

}  // namespace engine
