#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/csv/database/CsvStorageItem.h"

namespace Qirv::Csv::Database {

/// The tables of a database, by type name and by record type.
class CsvStorage {
public:
    /// Finds or makes the table of `type` and adds the file to it.
    /// std::invalid_argument when the type name already belongs to another
    /// type, or when the type is no BaseCsv record.
    void Add(const std::string& filename, const std::string& typeName, const engine::TypeInfo* type);
    CsvStorageItem* Get(const std::string& typeName);
    CsvStorageItem* Get(const engine::TypeInfo* type);
    bool Check(const engine::TypeInfo* type);
    int CountItemLoaded() const;
    void SetListener(std::function<void(CsvStorageItem&)> listener);
    void Clear();
    /// Tells the listeners that `item` has loaded.
    void RaiseLoaded(CsvStorageItem& item) { _onLoaded.Invoke(item); }

private:
    engine::Event<CsvStorageItem&> _onLoaded;
    std::vector<std::unique_ptr<CsvStorageItem>> _items;
    std::unordered_map<std::string, CsvStorageItem*> _mapByName;
    std::unordered_map<const engine::TypeInfo*, CsvStorageItem*> _mapByType;
};

}  // namespace Qirv::Csv::Database
