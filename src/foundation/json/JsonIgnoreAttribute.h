#pragma once

#include <string>

#include "engine/core/TypeInfo.h"

namespace Qirv::Json {

/// Field mark that hides a field from writing. With the tag "" it is never
/// written; with another tag only a strategy that lists the tag leaves it out.
/// Reading never looks at it.
struct JsonIgnoreAttribute : engine::FieldMark {
    explicit JsonIgnoreAttribute(std::string tag = "") : Tag(std::move(tag)) {}
    std::string Tag;
};

}  // namespace Qirv::Json
