#pragma once
// How PNG files become Texture and Sprite assets. A sprite is the whole
// image, pivot in the middle, 100 pixels a world unit, with its nine-slice
// borders from the slices file when it has an entry. SpriteLoaders hands
// these to the resource registry.

#include <memory>
#include <string>

#include "engine/render/SliceTable.h"
#include "engine/render/Sprite.h"

namespace engine::SpriteAssets {
/// Loads `path` (shipped as `relativePath`) into a texture and its sprite.
/// The sprite refers to the texture, which the caller keeps alive.
std::unique_ptr<Texture> LoadTexture(const std::string& path);
std::unique_ptr<Sprite> MakeSprite(Texture* texture, const std::string& relativePath, const SliceTable& slices);
}  // namespace engine::SpriteAssets
