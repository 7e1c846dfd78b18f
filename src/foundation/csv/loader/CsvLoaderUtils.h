#pragma once

#include <string>

#include "foundation/csv/loader/CsvHeaderAttribute.h"

namespace Qirv::Csv::Loader {

struct CsvLoaderUtils {
    /// The field's column name, or its own name without a header mark.
    static std::string GetHeaderName(const engine::FieldInfo& field) {
        const auto* h = field.FindMark<CsvHeaderAttribute>();
        return h ? h->HeaderName : field.name;
    }
    static bool IsKey(const engine::FieldInfo& field) { return field.FindMark<CsvKeyAttribute>() != nullptr; }
};

}  // namespace Qirv::Csv::Loader
