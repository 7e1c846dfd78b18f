#pragma once
// Texture and Sprite assets. A texture is an image on the drawing device;
// a sprite is a rectangle of a texture with a pivot, the pixels that make
// one world unit, and optional nine-slice borders (left, bottom, right,
// top, in pixels) that keep a frame's corners unstretched.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "engine/platform/DrawTypes.h"

namespace engine {

class Texture : public Asset {
public:
    static void Describe(Fields<Texture>& f) { f.Base<Asset>(); }
    platform::TextureId id;
    int width = 0;
    int height = 0;
};

class Sprite : public Asset {
public:
    static void Describe(Fields<Sprite>& f) { f.Base<Asset>(); }
    Ref<Texture> texture;
    Rect rect;                    // in texture pixels, origin lower-left
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 inside rect
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top in pixels
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
