/*
 * Keeps configuration entries in one map by key, and beside it the list of keys that each
 * catalogue brought in.
 */
#include "data/server/ServerDataManager.h"

#include "foundation/json/JsonReader.h"

void ServerDataManager::SyncConfig(const std::string& catalog, std::string_view data) {
    engine::OrderedMap<std::string, std::shared_ptr<ServerConfigData>> loaded;
    Qirv::Json::JsonReader reader(data);
    if (reader.Data() && reader.Data()->IsObject()) reader.ExtractToDict(loaded);
    // The list is made even when no entry was read, so GetKeysFromCatalog then finds an empty
    // list. Keys from an earlier sync stay in it.
    std::vector<std::string>& keys = _catalogDict[catalog];
    for (const auto& [key, config] : loaded) {
        keys.push_back(key);
        _configDict.set(key, config);
    }
}

// Null for a key that was not synced.
std::shared_ptr<ServerConfigData> ServerDataManager::Get(const std::string& key) const {
    const auto* found = _configDict.find(key);
    return found ? *found : nullptr;
}

const std::vector<std::string>* ServerDataManager::GetKeysFromCatalog(const std::string& catalog) const {
    return _catalogDict.find(catalog);
}

void ServerDataManager::LoadAsync(const std::function<void(bool)>& callBack) {
    if (!_init) return;
    if (callBack) callBack(false);
}
