/*
 * Converts the steady clock to fractional seconds, for timing intervals, and the system clock to
 * whole milliseconds, for dates.
 */
#include "engine/platform/Clock.h"

#include <chrono>

namespace engine::platform {

double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine::platform
