#pragma once
// Small value assets: one number each. Battle numbers are not read from a
// float asset's own Value: the asset only names its entry in the battle
// value table (see DatabaseManager), so designers can rebalance the table
// in one file. Card attributes and technology steps read Value directly.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"

/// The name a data asset is known by in tables: its file name without the
/// folders ("data/battle/Health.Inf.Swordsman" is "Health.Inf.Swordsman").
std::string DataAssetName(const engine::Asset& asset);
std::string_view DataAssetName(std::string_view resourceName);

class BaseValueAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<BaseValueAsset>& f) { f.Base<engine::Asset>().Name("BaseValueAsset"); }
};

class IntValueAsset : public BaseValueAsset {
public:
    int Value = 0;
    static void Describe(engine::Fields<IntValueAsset>& f) {
        f.Base<BaseValueAsset>().Name("IntValueAsset");
        f.Add("Value", &IntValueAsset::Value);
    }
};

class FloatValueAsset : public engine::Asset {
public:
    float Value = 0;
    static void Describe(engine::Fields<FloatValueAsset>& f) {
        f.Base<engine::Asset>().Name("FloatValueAsset");
        f.Add("Value", &FloatValueAsset::Value);
    }
};

/// A list of float assets, turned into a table from name to value.
class FloatValueAsset_Container : public engine::Asset {
public:
    std::vector<engine::Ref<FloatValueAsset>> values;
    std::string _sourceFolder;

    /// Name to Value; a later asset of the same name wins.
    engine::OrderedMap<std::string, float> ConvertToDict() const;
    engine::OrderedMap<std::string, float> GetDataObject() const { return ConvertToDict(); }
    /// Refills `values` with every float asset shipped under `_sourceFolder`.
    void Load();

    static void Describe(engine::Fields<FloatValueAsset_Container>& f) {
        f.Base<engine::Asset>().Name("FloatValueAsset_Container");
        f.Add("values", &FloatValueAsset_Container::values);
        f.Add("_sourceFolder", &FloatValueAsset_Container::_sourceFolder);
    }
};
