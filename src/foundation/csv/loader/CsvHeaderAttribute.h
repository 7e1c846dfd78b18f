#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/TypeInfo.h"

namespace Qirv::Csv::Loader {

/// Field mark: the column a field is read from.
///   f.Add("Id", &ObjectCsv::Id).Mark<CsvHeaderAttribute>("id").Mark<CsvKeyAttribute>();
struct CsvHeaderAttribute : engine::FieldMark {
    /// A null name is refused with std::invalid_argument "NullHeaderName".
    explicit CsvHeaderAttribute(const char* headerName) {
        if (!headerName) throw std::invalid_argument("NullHeaderName");
        HeaderName = headerName;
    }
    explicit CsvHeaderAttribute(std::string headerName) : HeaderName(std::move(headerName)) {}
    std::string HeaderName;
};

/// Field mark: the field whose value keys the row.
struct CsvKeyAttribute : engine::FieldMark {};

}  // namespace Qirv::Csv::Loader
