#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace Qirv::ReferenceValue {

/// A data asset holding one sprite, shared between assets.
class SpriteAsset : public engine::Asset {
public:
    engine::Ref<engine::Sprite> Value;
    static void Describe(engine::Fields<SpriteAsset>& f) {
        f.Base<engine::Asset>();
        f.Add("Value", &SpriteAsset::Value);
    }
};

}  // namespace Qirv::ReferenceValue
