#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ServerConfigData.h"
#include "data/root/IManager.h"
#include "engine/core/OrderedMap.h"

/// The server's configuration switches, by key and by catalogue. Made by
/// the data root for the whole run; only the back end would fill it.
class ServerDataManager : public IManager {
public:
    /// Reads an object of key to switch and files its keys under the
    /// catalogue; a key synced again replaces its switch and is listed again.
    void SyncConfig(const std::string& catalog, std::string_view data);
    std::shared_ptr<ServerConfigData> Get(const std::string& key) const;
    /// The keys loaded under a catalogue, or null when none was.
    const std::vector<std::string>* GetKeysFromCatalog(const std::string& catalog) const;

    void Initialize() { _init = true; }
    bool Initialized() const { return _init; }
    /// Once initialised, reports at once that nothing was loaded; before,
    /// there is nothing to fetch the catalogues from, so it does nothing.
    void LoadAsync(const std::function<void(bool)>& callBack);

    /// The catalogues the back end would supply.
    static constexpr const char* Catalogs[] = {"DataFormat", "BattleEvent", "BattleData", "RenewResource",
                                               "GameEventData"};

private:
    engine::OrderedMap<std::string, std::shared_ptr<ServerConfigData>> _configDict;
    engine::OrderedMap<std::string, std::vector<std::string>> _catalogDict;
    bool _init = false;
};
