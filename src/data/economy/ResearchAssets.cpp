/*
 * Loads the research assets by fixed resource names and derives their keys and levels from the
 * data asset names.
 */
#include "data/economy/ResearchAssets.h"

#include <charconv>

#include "engine/content/Resources.h"

ResearchItemsAsset* ResearchItemsAsset::Load() {
    return engine::Resources::Load<ResearchItemsAsset>("ResearchItems").Get();
}

int ResearchUpgradeAsset::Level() const {
    std::string name = DataAssetName(*this);
    size_t dot = name.rfind('.');
    // Without a dot the whole name is tried: "12" and "Name.12" both give 12.
    std::string_view digits = dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
    int level = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Trailing text such as "12b", an empty part or an overflow gives level 0.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return level;
}

engine::OrderedMap<std::string, engine::Ref<ResearchUpgradeAsset>> ResearchCostData_Container::GetDataObject() const {
    engine::OrderedMap<std::string, engine::Ref<ResearchUpgradeAsset>> dict;
    // Empty references are skipped, since the name is read through them.
    for (const auto& a : ResearchUpgradeData)
        if (a) dict.set(DataAssetName(*a), a);
    return dict;
}

ResearchCostData_Container* ResearchCostData_Container::Load() {
    return engine::Resources::Load<ResearchCostData_Container>("ResearchCostData_Container").Get();
}
