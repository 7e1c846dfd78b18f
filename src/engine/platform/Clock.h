#pragma once
// The two clocks the game reads from the system.

#include <cstdint>

namespace engine::platform {

/// Seconds since an arbitrary start; never goes back, whatever the wall clock does.
double MonotonicSeconds();
/// Milliseconds since 1970 (UTC), as the wall clock says.
int64_t WallClockMs();

}  // namespace engine::platform
