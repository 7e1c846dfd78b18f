#pragma once
// Sums of amounts that stop at the ends of int instead of wrapping round.

#include <climits>
#include <cstdint>

inline int SaturatingAdd(int a, int b) {
    int64_t sum = int64_t(a) + int64_t(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return int(sum);
}
