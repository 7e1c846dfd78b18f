#pragma once
// A picture held in memory as rows of RGBA bytes, top row first. Frames read
// back from the display arrive as one; it owns its pixels and copies freely.

#include <cstdint>
#include <vector>

#include "engine/platform/DrawTypes.h"

namespace engine::platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Rgba At(int x, int y) const {
        const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine::platform
