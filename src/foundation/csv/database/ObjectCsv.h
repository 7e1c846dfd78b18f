#pragma once

#include <string>

#include "foundation/csv/database/BaseCsv.h"
#include "foundation/csv/loader/CsvHeaderAttribute.h"

namespace Qirv::Csv::Database {

/// A CSV row keyed by its "id" column.
class ObjectCsv : public BaseCsv {
public:
    std::string Id;
    static void Describe(engine::Fields<ObjectCsv>& f) {
        f.Base<BaseCsv>();
        f.Add("Id", &ObjectCsv::Id).Mark<Loader::CsvHeaderAttribute>("id").Mark<Loader::CsvKeyAttribute>();
    }
};

}  // namespace Qirv::Csv::Database
