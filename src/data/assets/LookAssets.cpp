/*
 * Builds the resource paths of rarity and shop looks and loads them.
 */
#include "data/assets/LookAssets.h"

#include "engine/content/Resources.h"
#include "foundation/file/ResourceUtils.h"

RarityInfoAsset* RarityInfoAsset::LoadAsset(const std::string& name, const std::string& overridePath) {
    const std::string& folder = overridePath.empty() ? std::string(defaultPath) : overridePath;
    // Plain concatenation, so an override must bring its own trailing slash: "Skin/" and "Epic"
    // give "Skin/Epic".
    return engine::Resources::Load<RarityInfoAsset>(folder + name).Get();
}

ShopItemAsset* ShopItemAsset::Load(const std::string& id) {
    return ResourceUtils::Load<ShopItemAsset>("Shop/" + id).Get();
}
