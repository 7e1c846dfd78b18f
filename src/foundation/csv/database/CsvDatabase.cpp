/*
 * Records which files make up which table and reads a table in full when it is first wanted,
 * through Load, LoadAll or a lookup. The _loaded flag on the storage item is shared by these
 * routes, so a table read by one is passed over by the others. After a load the storage tells its
 * listeners, which brings control back to OnItemLoaded.
 */
#include "foundation/csv/database/CsvDatabase.h"

namespace Qirv::Csv::Database {

CsvDatabase::CsvDatabase() {
    _storage.SetListener([this](CsvStorageItem& item) { OnItemLoaded(item); });
}

void CsvDatabase::AddData(const std::string& filename, const std::string& typeName, const engine::TypeInfo* type,
                          bool required) {
    // One required file makes its whole type name required, since a table's files are loaded
    // together.
    bool& req = _requiredByType[typeName];
    req = req || required;
    _data.push_back({filename, typeName, required});
    _storage.Add(filename, typeName, type);
}

void CsvDatabase::LoadItem(CsvStorageItem& item) {
    item._loaded = true;  // set first, so that a failing file is not tried again
    Loader::CsvLoader::LoadSingleCSV(item._filenames, item._storageList, item._storageMap, item._type);
}

void CsvDatabase::LoadWhere(bool requiredOnly) {
    int count = 0;
    for (const CsvData& d : _data) {
        if (requiredOnly && !_requiredByType[d._typename]) continue;
        CsvStorageItem* item = _storage.Get(d._typename);
        // Registrations can share an item; the first to get here loads all its files, so count is
        // of tables, not files.
        if (!item || item->_loaded) continue;
        LoadItem(*item);
        _storage.RaiseLoaded(*item);
        ++count;
    }
    _loadedAmount = _storage.CountItemLoaded();
    OnItemsLoaded(count);
}

void CsvDatabase::Load() { LoadWhere(true); }
void CsvDatabase::LoadAll() { LoadWhere(false); }

void CsvDatabase::CheckToLazyLoad(const engine::TypeInfo* type) {
    CsvStorageItem* item = _storage.Get(type);
    if (!item || item->_loaded) return;
    LoadItem(*item);
    _loadedAmount = _storage.CountItemLoaded();
    _storage.RaiseLoaded(*item);
}

void CsvDatabase::Clear() {
    _data.clear();
    _storage.Clear();
}

}  // namespace Qirv::Csv::Database
