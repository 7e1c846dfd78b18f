#pragma once
// A sprite with the box that holds it centred on its pivot, for baking
// sprites into the textures of a texture cache.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Sprite.h"

class SpriteInfo {
public:
    glm::vec2 size{0};  // pixels
    glm::vec2 offset{0};
    glm::vec2 pivot{0};  // pixels from the sprite's lower left corner
    engine::Ref<engine::Sprite> sprite;

    /// The size of a box centred on the pivot that holds the whole sprite.
    glm::vec2 RealSize() const;
    glm::vec2 RealOffSet() const;

    /// The sprite's pixels (w x h, rows from the bottom up) placed in a
    /// maxSize box so that the pivot lies at its centre; the rest is
    /// transparent black.
    std::vector<engine::Color> PlacePixels(const std::vector<engine::Color>& pixels, int w, int h,
                                           glm::vec2 maxSize) const;
    /// A new texture of maxSize pixels with the sprite drawn so that its
    /// pivot lies at the centre; null without a sprite whose pixels can be read.
    std::unique_ptr<engine::Texture> GetTexture(glm::vec2 maxSize) const;

    static void Describe(engine::Fields<SpriteInfo>& f);
};

class SpriteExtension {
public:
    /// The pixels of the sprite's rectangle read from its texture, rows from
    /// the bottom up, each left to right; empty when they cannot be read.
    static std::vector<engine::Color> CropTexture(const engine::Sprite& sprite);
    /// The pixels of `rect` (truncated to whole pixels) out of an image of
    /// `width` x `height` pixels, rows from the bottom up, each left to right.
    /// Pixels outside the image read as transparent black.
    static std::vector<engine::Color> CropPixels(const std::vector<engine::Color>& image, int width, int height,
                                                 const engine::Rect& rect);
};
