/*
 * Holds one item per record type and finds it by type name or by type. The items are owned through
 * unique_ptr, so the raw pointers in both maps stay valid while _items grows.
 */
#include "foundation/csv/database/CsvStorage.h"

#include <stdexcept>

namespace Qirv::Csv::Database {

void CsvStorage::Add(const std::string& filename, const std::string& typeName, const engine::TypeInfo* type) {
    // Both checks come before any change, so a refused table leaves the storage as it was. A type
    // may come under a second name: both names then lead to the same item, whose _typename stays
    // the first one.
    if (!type || !type->IsA(engine::TypeOf<BaseCsv>()))
        throw std::invalid_argument("a table's records must be BaseCsv records: " + typeName);
    auto byName = _mapByName.find(typeName);
    if (byName != _mapByName.end() && byName->second->_type != type)
        throw std::invalid_argument("the type name " + typeName + " already names another record type");
    CsvStorageItem* item = Get(type);
    if (!item) {
        auto made = std::make_unique<CsvStorageItem>();
        made->_typename = typeName;
        made->_type = type;
        item = made.get();
        _items.push_back(std::move(made));
        _mapByType[type] = item;
    }
    _mapByName[typeName] = item;
    item->_filenames.push_back(filename);
}

CsvStorageItem* CsvStorage::Get(const std::string& typeName) {
    auto it = _mapByName.find(typeName);
    return it == _mapByName.end() ? nullptr : it->second;
}

CsvStorageItem* CsvStorage::Get(const engine::TypeInfo* type) {
    auto it = _mapByType.find(type);
    return it == _mapByType.end() ? nullptr : it->second;
}

bool CsvStorage::Check(const engine::TypeInfo* type) {
    CsvStorageItem* item = Get(type);
    return item && item->_loaded;
}

int CsvStorage::CountItemLoaded() const {
    int n = 0;
    for (auto& item : _items)
        if (item->_loaded) ++n;
    return n;
}

void CsvStorage::SetListener(std::function<void(CsvStorageItem&)> listener) { _onLoaded.Add(std::move(listener)); }

// Destroys the items, so pointers obtained from Get must not be used afterwards. Listeners stay
// registered.
void CsvStorage::Clear() {
    _items.clear();
    _mapByName.clear();
    _mapByType.clear();
}

}  // namespace Qirv::Csv::Database
