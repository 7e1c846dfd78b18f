#pragma once

#include <string>

namespace Qirv::Csv::Database {

/// One registration of a table file.
struct CsvData {
    std::string _filename;
    std::string _typename;
    bool _required = false;
};

}  // namespace Qirv::Csv::Database
