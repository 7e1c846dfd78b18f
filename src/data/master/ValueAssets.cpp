/*
 * Cuts resource names down to table names and builds the name-to-number table from a list of float
 * assets, which Load can refill from a folder.
 */
#include "data/master/ValueAssets.h"

#include "engine/content/Resources.h"

std::string_view DataAssetName(std::string_view resourceName) {
    size_t slash = resourceName.rfind('/');
    return slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1);
}

std::string DataAssetName(const engine::Asset& asset) { return std::string(DataAssetName(asset.AssetName())); }

engine::OrderedMap<std::string, float> FloatValueAsset_Container::ConvertToDict() const {
    engine::OrderedMap<std::string, float> dict;
    for (const auto& v : values)
        if (const FloatValueAsset* a = v.Get()) dict.set(DataAssetName(*a), a->Value);
    return dict;
}

void FloatValueAsset_Container::Load() {
    values.clear();
    std::string prefix = _sourceFolder;
    // The closing slash keeps the listing to the folder itself, so "data/battle" does not also
    // match "data/battle2/".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const std::string& file : engine::Resources::List(prefix)) {
        // Only the last dot starts the extension: "Health.Inf.Swordsman.yaml" becomes
        // "Health.Inf.Swordsman".
        size_t dot = file.rfind('.');
        std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        if (engine::Resources::FindFile(engine::TypeOf<FloatValueAsset>(), name) != file) continue;
        if (auto a = engine::Resources::Load<FloatValueAsset>(name)) values.push_back(a);
    }
}
