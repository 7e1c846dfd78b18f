#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace Qirv::ReferenceValue {

/// A data asset holding one string (an id, a font alias, a sound name).
class StringAsset : public engine::Asset {
public:
    std::string Value;
    static void Describe(engine::Fields<StringAsset>& f) {
        f.Base<engine::Asset>();
        f.Add("Value", &StringAsset::Value);
    }
};

}  // namespace Qirv::ReferenceValue
