#pragma once

#include <functional>

#include "engine/core/TypeInfo.h"
#include "foundation/json/JsonNode.h"

namespace Qirv::Json {

/// Type mark: the record is written as the tree this function gives for it
/// instead of field by field, so that a record can be written under the
/// keys it is read by. Subclasses inherit the rule.
///
///   f.Mark<JsonWriteRule>([](const void* self) { ... return tree; });
struct JsonWriteRule : engine::FieldMark {
    explicit JsonWriteRule(std::function<JsonValue(const void* self)> write) : Write(std::move(write)) {}
    std::function<JsonValue(const void* self)> Write;
};

}  // namespace Qirv::Json
