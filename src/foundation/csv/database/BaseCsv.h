#pragma once

#include "engine/core/Fields.h"

namespace Qirv::Csv::Database {

/// The base of keyed CSV records: a table's key map holds them.
class BaseCsv {
public:
    virtual ~BaseCsv() = default;
    static void Describe(engine::Fields<BaseCsv>&) {}
};

}  // namespace Qirv::Csv::Database
