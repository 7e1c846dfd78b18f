#pragma once

#include <string>

#include "foundation/utility/referencevalue/StringAsset.h"

namespace Qirv::ReferenceValue {

/// A string given inline or taken from a shared StringAsset.
class StringValue {
public:
    StringValue() = default;
    explicit StringValue(bool useAsset) : _useAsset(useAsset) {}

    /// The asset's value when it is used (an absent asset throws
    /// engine::DeadReference), else the inline value.
    const std::string& Value() const { return _useAsset ? _asset->Value : _value; }

    static void Describe(engine::Fields<StringValue>& f) {
        f.Add("_useAsset", &StringValue::_useAsset);
        f.Add("_value", &StringValue::_value);
        f.Add("_asset", &StringValue::_asset);
    }

    bool _useAsset = false;
    std::string _value;
    engine::Ref<StringAsset> _asset;
};

}  // namespace Qirv::ReferenceValue
