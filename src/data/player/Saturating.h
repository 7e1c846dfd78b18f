#pragma once
// Sums of amounts that stop at the ends of int instead of wrapping round.

#include <climits>
#include <cmath>
#include <cstdint>

inline int SaturatingAdd(int a, int b) {
    int64_t sum = int64_t(a) + int64_t(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return int(sum);
}

/// A float truncated toward zero, stopping at the ends of int (NaN gives 0):
/// growth curves raised to a damaged save's level overflow single precision.
inline int SaturatingTrunc(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return int(v);
}
