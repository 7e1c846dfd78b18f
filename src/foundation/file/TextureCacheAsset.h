#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

/// A texture with the sprites baked into it and the format they were baked in.
class TextureCacheAsset : public engine::Asset {
public:
    engine::Ref<engine::Texture> texture;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    std::string format;

    static void Describe(engine::Fields<TextureCacheAsset>& f) {
        f.Base<engine::Asset>();
        f.Add("texture", &TextureCacheAsset::texture);
        f.Add("sprites", &TextureCacheAsset::sprites);
        f.Add("format", &TextureCacheAsset::format);
    }
};
