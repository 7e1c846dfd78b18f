#pragma once
// Reward packages (the special deals): a list of reward rows under the
// package's asset name.

#include <string>
#include <vector>

#include "data/assets/RewardItemData_Editor.h"
#include "data/master/Chests.h"
#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"

class RewardPackageAsset : public engine::Asset {
public:
    std::vector<RewardItemData_Editor> Items;
    /// A chest the package stands for; a designer link, not part of the package's data.
    engine::Ref<ChestInfoAsset> Ref;
    static void Describe(engine::Fields<RewardPackageAsset>& f) {
        f.Base<engine::Asset>().Name("RewardPackageAsset");
        f.Add("Items", &RewardPackageAsset::Items);
        f.Add("Ref", &RewardPackageAsset::Ref).Private();
    }
};

class RewardPackage_Container : public engine::Asset {
public:
    std::vector<engine::Ref<RewardPackageAsset>> Packages;
    /// The first package of that name; null when none.
    RewardPackageAsset* GetPackage(const std::string& id) const;
    engine::OrderedMap<std::string, engine::Ref<RewardPackageAsset>> GetDataObject() const;
    static void Describe(engine::Fields<RewardPackage_Container>& f) {
        f.Base<engine::Asset>().Name("RewardPackage_Container");
        f.Add("Packages", &RewardPackage_Container::Packages);
    }
};
