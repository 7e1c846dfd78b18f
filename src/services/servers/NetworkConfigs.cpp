/*
 * Resolves the chosen server profile to its settings asset and reads the server lists. The chosen
 * id, its asset and a loaded flag live in one static state shared by the methods of
 * NetworkConfigs. Choosing a profile drops the asset, and the next request for settings loads the
 * new one. Pointers obtained earlier still refer to the former profile's settings, so fetch them
 * again after a change.
 */
#include "services/servers/NetworkConfigs.h"

#include "engine/content/Resources.h"
#include "foundation/utility/DataCache.h"
#include "services/platform/OnlineSettings.h"

void PlayFabConfig::Describe(engine::Fields<PlayFabConfig>& f) {
    f.Add("TitleId", &PlayFabConfig::TitleId);
    f.Add("DisplayMask", &PlayFabConfig::DisplayMask);
}

void FirebaseConfig::Describe(engine::Fields<FirebaseConfig>& f) {
    f.Add("AppId", &FirebaseConfig::AppId);
    f.Add("ApiKey", &FirebaseConfig::ApiKey);
    f.Add("ProjectId", &FirebaseConfig::ProjectId);
    f.Add("DatabaseUrl", &FirebaseConfig::DatabaseUrl);
    f.Add("StorageUrl", &FirebaseConfig::StorageUrl);
    f.Add("DisplayMask", &FirebaseConfig::DisplayMask);
}

void NetworkConfigAsset::Describe(engine::Fields<NetworkConfigAsset>& f) {
    f.Base<engine::Asset>();
    f.Add("PlayFabConfig", &NetworkConfigAsset::playFab);
    f.Add("FirebaseConfig", &NetworkConfigAsset::firebase);
}

void NetworkAssets::Describe(engine::Fields<NetworkAssets>& f) {
    f.Base<engine::Asset>();
    f.Add("_server1", &NetworkAssets::_server1);
    f.Add("_server2", &NetworkAssets::_server2);
    f.Add("_defaultServer", &NetworkAssets::_defaultServer);
    f.Add("_servers", &NetworkAssets::_servers);
}

engine::Ref<NetworkAssets> NetworkAssets::Load() { return engine::Resources::Load<NetworkAssets>(kAssetName); }

std::string NetworkAssets::EditorAssetName(const std::string& profileId) {
    static const std::pair<const char*, const char*> kNames[] = {
        {NetworkConfigs::PROFILE_DEV, "Dev"},        {NetworkConfigs::PROFILE_REAL_01, "Real"},
        {NetworkConfigs::PROFILE_REAL_02, "Real2"},  {NetworkConfigs::PROFILE_REAL_03, "Real3"},
        {NetworkConfigs::PROFILE_REAL_MENA, "Mena"}, {NetworkConfigs::PROFILE_REAL_CHINA, "China"},
    };
    // The id must match exactly: "Profile.Server.Real2" gives
    // "Services/NetworkAssets_Editor_Real2", while an id outside the table falls through to the
    // empty name.
    for (auto [id, suffix] : kNames)
        if (profileId == id) return std::string("Services/NetworkAssets_Editor_") + suffix;
    return {};
}

engine::Ref<NetworkAssets> NetworkAssets::LoadEditor(const std::string& profileId) {
    const std::string name = EditorAssetName(profileId);
    if (name.empty()) return {};
    return engine::Resources::Load<NetworkAssets>(name);
}

std::vector<std::string> NetworkAssets::ServerTitleIds() const {
    std::vector<std::string> ids;
    ids.reserve(_servers.size());
    // An absent entry still takes a place, so position i here matches position i in _servers.
    for (const auto& server : _servers) ids.push_back(server ? server->playFab.TitleId : std::string());
    return ids;
}

bool NetworkAssets::IsContain(const std::string& serverId) const {
    // The default server and the _servers list are not consulted, so an id from ServerTitleIds can
    // still give false. An absent server matches nothing.
    return (_server1 && _server1->playFab.TitleId == serverId) || (_server2 && _server2->playFab.TitleId == serverId);
}

namespace {
struct Choice {
    std::string profileId;
    engine::Ref<NetworkConfigAsset> config;
    // Kept apart from config because a finished search may leave config null; without the flag,
    // such a search would be repeated on each request.
    bool loaded = false;
};
Choice& Chosen() {
    static Choice c;
    return c;
}
}  // namespace

const std::string& NetworkConfigs::ProfileId() {
    // The default is written into the shared state, so a reference to that string can be returned.
    // A later LoadBundleId changes the text behind the reference.
    if (Chosen().profileId.empty()) Chosen().profileId = PROFILE_REAL_01;
    return Chosen().profileId;
}

void NetworkConfigs::LoadBundleId(const std::string& key) {
    Chosen().profileId = key;
    Chosen().config = {};
    // Must be cleared together with config, or Asset would return null without searching for the
    // new profile.
    Chosen().loaded = false;
    Qirv::DataCache::DataCache::SetMasterKey(key);
}

NetworkConfigAsset* NetworkConfigs::Asset() {
    Choice& c = Chosen();
    if (!c.loaded) {
        const std::string name = std::string(kFolder) + ProfileId();
        c.config = engine::Resources::Load<NetworkConfigAsset>(name);
        // With "Profile.Server.Mena" chosen and no asset for it, the dev profile's settings are
        // used, yet ProfileId still answers "Profile.Server.Mena".
        if (!c.config) c.config = engine::Resources::Load<NetworkConfigAsset>(std::string(kFolder) + PROFILE_DEV);
        // Set even when both loads failed: the null result then stands until LoadBundleId or
        // Reset.
        c.loaded = true;
    }
    return c.config.Get();
}

const PlayFabConfig* NetworkConfigs::PlayFab() {
    NetworkConfigAsset* a = Asset();
    // Points into the asset and is not a copy; callers must test for null.
    return a ? &a->playFab : nullptr;
}

const FirebaseConfig* NetworkConfigs::Firebase() {
    NetworkConfigAsset* a = Asset();
    return a ? &a->firebase : nullptr;
}

// These six read the deployment settings at each call and do not depend on the chosen profile.
std::string NetworkConfigs::TitleIdDev() { return Services::OnlineSettings::TitleIdDev(); }
std::string NetworkConfigs::TitleIdTest() { return Services::OnlineSettings::TitleIdTest(); }
std::string NetworkConfigs::SecretKeyDev() { return Services::OnlineSettings::SecretKeyDev(); }
std::string NetworkConfigs::SecretKeyTest() { return Services::OnlineSettings::SecretKeyTest(); }
std::string NetworkConfigs::AdminIdDev() { return Services::OnlineSettings::AdminIdDev(); }
std::string NetworkConfigs::AdminIdTest() { return Services::OnlineSettings::AdminIdTest(); }

// The next ProfileId call falls back to the first real profile. The data cache's master key is not
// touched here.
void NetworkConfigs::Reset() { Chosen() = Choice{}; }
