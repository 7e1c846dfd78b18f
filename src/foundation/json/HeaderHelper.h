#pragma once

#include "engine/core/TypeInfo.h"

namespace Qirv::Json {

struct HeaderHelper {
    /// The field's first mark of kind T, or null.
    template <class T>
    static const T* GetHeader(const engine::FieldInfo& field) {
        return field.FindMark<T>();
    }
};

}  // namespace Qirv::Json
