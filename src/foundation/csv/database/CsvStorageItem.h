#pragma once

#include <string>
#include <vector>

#include "foundation/csv/loader/CsvLoader.h"

namespace Qirv::Csv::Database {

/// One table: its files in registration order, every row in file order, and
/// the rows by key.
struct CsvStorageItem {
    std::vector<std::string> _filenames;
    std::string _typename;
    const engine::TypeInfo* _type = nullptr;
    Loader::CsvLoader::RecordList _storageList;
    Loader::CsvLoader::RecordMap _storageMap;
    bool _loaded = false;
};

}  // namespace Qirv::Csv::Database
