#pragma once
// The game's one source of wall-clock time: the device's UTC clock as whole
// milliseconds since 1970. Records, countdowns and saves all read Now, so a
// server offset, were one ever needed, would go here and nowhere else.

#include <chrono>
#include <cstdint>

namespace Qirv::PlayFab {

class ServerTime {
public:
    ServerTime() = delete;

    static constexpr int64_t ONE_MINUTE = 60;
    static constexpr int64_t ONE_HOUR = 3600;
    static constexpr int64_t ONE_DAY = 86400;
    /// 1970-01-01 00:00:00 UTC, the epoch of every time value in the game.
    static constexpr std::chrono::system_clock::time_point dateSince1970{};

    /// Milliseconds since 1970 from the device clock, rounded to a whole
    /// number (a half goes to the even neighbour).
    static double LocalNow();
    /// The time every record and countdown reads; the same as LocalNow.
    static double Now() { return LocalNow(); }

    /// The rounding LocalNow applies, on its own.
    static double RoundMilliseconds(double ms);
};

}  // namespace Qirv::PlayFab
