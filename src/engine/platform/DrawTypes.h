#pragma once
// Plain value types shared by everything that draws: colours, vertices,
// texture handles, clip rectangles and blend modes. None of them knows the
// back end behind the renderer.

#include <cstdint>

namespace engine::platform {

/// A straight-alpha colour, one byte a channel.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// One corner of a triangle: position in drawable pixels, texture
/// coordinates in 0..1 and a colour that tints the texel (or is the colour
/// itself when the triangle has no texture).
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Rgba color;
};

/// Names a texture owned by a Renderer. The zero id means "no texture".
/// An id of a destroyed texture never comes back to life: its generation
/// differs from the slot's next occupant.
struct TextureId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const TextureId&, const TextureId&) = default;
};

struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// A rectangle in whole pixels, used for clipping.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class BlendMode : uint8_t {
    Normal,    // source over destination, by the source's alpha
    Additive,  // source times its alpha added onto the destination
};

}  // namespace engine::platform
