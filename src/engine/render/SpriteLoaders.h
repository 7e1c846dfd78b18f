#pragma once
// Hands the PNG loaders to the resource registry: ".png" files load as
// Texture assets and as Sprite assets (a sprite's texture is the texture
// asset of the same name). The driver registers them at start-up, after
// setting the render device and mounting the content.

#include <string>

namespace engine::SpriteLoaders {
/// Reads borders from `slicesFile` (a shipped path; skipped when not shipped).
void Register(const std::string& slicesFile = "art/ui/slices.yaml");
}  // namespace engine::SpriteLoaders
