#pragma once

#include <string>

#include "engine/core/TypeInfo.h"
#include "foundation/json/JsType.h"

namespace Qirv::Json {

/// Field mark for reading: the JSON key of the field and how its value is
/// converted. The writer ignores it and always uses the field's own name.
///
///   f.Add("_lvl", &ProfileData::_lvl).Mark<JsonHeaderAttribute>("Lvl");
struct JsonHeaderAttribute : engine::FieldMark {
    explicit JsonHeaderAttribute(std::string name = "", JsType type = JsType::AutoDetect,
                                 const engine::TypeInfo* parseType = nullptr)
        : Name(std::move(name)), Type(type), ParseType(parseType) {}

    std::string Name;
    JsType Type;
    /// The element record type of a ListObject field; null otherwise.
    const engine::TypeInfo* ParseType;
};

}  // namespace Qirv::Json
