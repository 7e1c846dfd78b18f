#pragma once
// Where content sits inside a rectangle: one of nine places, shared by text
// and layout groups. The helpers give the fraction of spare room that goes
// before the content (left edge 0 .. right 1; bottom 0 .. top 1).

#include "engine/core/Fields.h"

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline void DescribeEnum(EnumFields<Alignment>& e) {
    e("UpperLeft", Alignment::UpperLeft)("UpperCenter", Alignment::UpperCenter)("UpperRight", Alignment::UpperRight);
    e("MiddleLeft", Alignment::MiddleLeft)("MiddleCenter", Alignment::MiddleCenter)("MiddleRight",
                                                                                    Alignment::MiddleRight);
    e("LowerLeft", Alignment::LowerLeft)("LowerCenter", Alignment::LowerCenter)("LowerRight", Alignment::LowerRight);
}

/// 0 for left, 0.5 for centre, 1 for right.
inline float AlignX(Alignment a) { return float(int(a) % 3) * 0.5f; }
/// 1 for upper, 0.5 for middle, 0 for lower.
inline float AlignY(Alignment a) { return 1.f - float(int(a) / 3) * 0.5f; }

}  // namespace engine
