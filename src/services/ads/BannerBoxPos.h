#pragma once
// Where the box banner (the medium rectangle) is placed.

#include "engine/core/Fields.h"

enum class BannerBoxPos {
    bottomleft = 0,
    bottomRight = 1,
    TopLeft = 2,
    TopRight = 3,
    Center = 4,
    Top = 5,
    Bottom = 6,
    CenterLeft = 7,
    CenterRight = 8,
};
void DescribeEnum(engine::EnumFields<BannerBoxPos>& e);
