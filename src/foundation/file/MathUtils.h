#pragma once

#include <algorithm>
#include <cmath>

class MathUtils {
public:
    /// One step from a towards b: the fraction t of the gap, but never less
    /// than |precision|, and never past b.
    static float Lerp(float a, float b, float t, float precision) {
        float d = (b - a) * t;
        float p = std::fabs(precision);
        if (d > 0) return std::min(b, a + std::max(d, p));
        if (d < 0) return std::max(b, a + std::min(d, -p));
        return a;
    }
};
