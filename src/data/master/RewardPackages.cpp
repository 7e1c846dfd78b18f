/*
 * Finds packages by asset name without folders, passing over empty entries.
 */
#include "data/master/RewardPackages.h"

#include "data/master/ValueAssets.h"

RewardPackageAsset* RewardPackage_Container::GetPackage(const std::string& id) const {
    for (const auto& p : Packages)
        if (p && DataAssetName(*p) == id) return p.Get();
    return nullptr;
}

// Here the last of two packages with one name wins, whereas GetPackage returns the first.
engine::OrderedMap<std::string, engine::Ref<RewardPackageAsset>> RewardPackage_Container::GetDataObject() const {
    engine::OrderedMap<std::string, engine::Ref<RewardPackageAsset>> dict;
    for (const auto& p : Packages)
        if (p) dict.set(DataAssetName(*p), p);
    return dict;
}
