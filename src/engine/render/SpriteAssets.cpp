/*
 * Builds textures from PNG files and whole-image sprites whose border is looked up by shipped
 * path, zero when the table has none.
 */
#include "engine/render/SpriteAssets.h"

namespace engine::SpriteAssets {

std::unique_ptr<Texture> LoadTexture(const std::string& path) { return Texture::FromFile(path); }

std::unique_ptr<Sprite> MakeSprite(Texture* texture, const std::string& relativePath, const SliceTable& slices) {
    auto s = Sprite::Whole(texture);
    s->border = slices.BorderOf(relativePath);
    return s;
}

}  // namespace engine::SpriteAssets
