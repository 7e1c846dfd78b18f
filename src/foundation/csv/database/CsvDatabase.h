#pragma once
// The tables of a game, loaded all at once, only the required ones, or each
// on first access. A game derives its database, registers its tables in
// OnRegisterType and makes it with Create, which calls that hook once the
// object is whole (a constructor cannot reach a subclass's override).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/csv/database/CsvData.h"
#include "foundation/csv/database/CsvStorage.h"

namespace Qirv::Csv::Database {

class CsvDatabase {
public:
    virtual ~CsvDatabase() = default;
    CsvDatabase(const CsvDatabase&) = delete;
    CsvDatabase& operator=(const CsvDatabase&) = delete;

    template <class D, class... A>
    static std::unique_ptr<D> Create(A&&... args) {
        static_assert(std::is_base_of_v<CsvDatabase, D>);
        std::unique_ptr<D> db(new D(std::forward<A>(args)...));
        static_cast<CsvDatabase*>(db.get())->OnRegisterType();
        return db;
    }

    void AddData(const std::string& filename, const std::string& typeName, const engine::TypeInfo* type, bool required);
    /// Loads the tables of the required registrations.
    void Load();
    void LoadAll();
    void CheckToLazyLoad(const engine::TypeInfo* type);
    template <class T>
    void CheckToLazyLoad() {
        CheckToLazyLoad(engine::TypeOf<T>());
    }

    /// The record of T under `key`, loading T's table first; null when the
    /// table is not registered or the key is absent.
    template <class T>
    std::shared_ptr<T> GetCsv(const std::string& key) {
        const engine::TypeInfo* type = engine::TypeOf<T>();
        CheckToLazyLoad(type);
        CsvStorageItem* item = _storage.Get(type);
        if (!item) return nullptr;
        auto* found = item->_storageMap.find(key);
        if (!found || !*found) return nullptr;
        return std::shared_ptr<T>(*found, static_cast<T*>(found->get()));
    }
    /// Every row of T's table, loading it first; nothing when not registered.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetAllCsv() {
        const engine::TypeInfo* type = engine::TypeOf<T>();
        CheckToLazyLoad(type);
        CsvStorageItem* item = _storage.Get(type);
        if (!item) return std::nullopt;
        std::vector<std::shared_ptr<T>> rows;
        for (auto& r : item->_storageList) rows.push_back(std::static_pointer_cast<T>(r));
        return rows;
    }

    /// Forgets the registrations and the tables.
    void Clear();
    int DataCount() const { return int(_data.size()); }
    int LoadedAmount() const { return _loadedAmount; }
    CsvStorage& Storage() { return _storage; }

protected:
    CsvDatabase();

    virtual void OnRegisterType() {}
    virtual void OnItemLoaded(CsvStorageItem&) {}
    virtual void OnItemsLoaded(int /*count*/) {}

private:
    void LoadWhere(bool requiredOnly);
    static void LoadItem(CsvStorageItem& item);

    CsvStorage _storage;
    std::vector<CsvData> _data;
    std::unordered_map<std::string, bool> _requiredByType;
    int _loadedAmount = 0;
};

}  // namespace Qirv::Csv::Database
