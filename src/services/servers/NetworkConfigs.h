#pragma once
// The back end's server profiles: which profile is chosen, the settings of
// each profile (a data asset "NetworkConfigs/" + profile id) and the list of
// servers a developer may pick from ("NetworkAssets_Real"). The profiles'
// title ids, secret keys and administrator ids are deployment settings
// (Services::OnlineSettings), empty as shipped and never logged.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

struct PlayFabConfig {
    static void Describe(engine::Fields<PlayFabConfig>& f);
    bool operator==(const PlayFabConfig&) const = default;
    std::string TitleId;
    std::string DisplayMask;
};

struct FirebaseConfig {
    static void Describe(engine::Fields<FirebaseConfig>& f);
    bool operator==(const FirebaseConfig&) const = default;
    std::string AppId;
    std::string ApiKey;
    std::string ProjectId;
    std::string DatabaseUrl;
    std::string StorageUrl;
    std::string DisplayMask;
};

/// One server profile's back-end settings.
class NetworkConfigAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<NetworkConfigAsset>& f);
    PlayFabConfig playFab;
    FirebaseConfig firebase;
};

/// The servers a developer may choose from.
class NetworkAssets : public engine::Asset {
public:
    static void Describe(engine::Fields<NetworkAssets>& f);

    static constexpr const char* kAssetName = "Services/NetworkAssets_Real";

    /// The shipped server list; null when the build has none.
    static engine::Ref<NetworkAssets> Load();
    static engine::Ref<NetworkAssets> LoadStandalone() { return Load(); }
    /// The editor's list of a profile; null for an id that is no profile.
    static engine::Ref<NetworkAssets> LoadEditor(const std::string& profileId);
    /// The resource name LoadEditor reads for a profile, or "" for an id that is no profile.
    static std::string EditorAssetName(const std::string& profileId);

    NetworkConfigAsset* Server1() const { return _server1.Get(); }
    NetworkConfigAsset* Server2() const { return _server2.Get(); }
    NetworkConfigAsset* DefaultServer() const { return _defaultServer.Get(); }
    const std::vector<engine::Ref<NetworkConfigAsset>>& Servers() const { return _servers; }
    /// The title ids of the listed servers, in order (an absent entry gives "").
    std::vector<std::string> ServerTitleIds() const;
    /// Whether `serverId` is the title id of the first or second server.
    bool IsContain(const std::string& serverId) const;

    engine::Ref<NetworkConfigAsset> _server1;
    engine::Ref<NetworkConfigAsset> _server2;
    engine::Ref<NetworkConfigAsset> _defaultServer;
    std::vector<engine::Ref<NetworkConfigAsset>> _servers;
};

class NetworkConfigs {
public:
    NetworkConfigs() = delete;

    static constexpr const char* PROFILE_DEV = "Profile.Server.Dev";
    static constexpr const char* PROFILE_REAL_01 = "Profile.Server.Real";
    static constexpr const char* PROFILE_REAL_02 = "Profile.Server.Real2";
    static constexpr const char* PROFILE_REAL_03 = "Profile.Server.Real3";
    static constexpr const char* PROFILE_REAL_MENA = "Profile.Server.Mena";
    static constexpr const char* PROFILE_REAL_CHINA = "Profile.Server.China";
    static constexpr const char* kFolder = "Services/NetworkConfigs/";

    /// The chosen profile; the first real server's when none was chosen.
    static const std::string& ProfileId();
    /// Chooses a profile, forgets the loaded settings and keys the data cache by it.
    static void LoadBundleId(const std::string& key);
    /// The chosen profile's settings, falling back to the dev profile's; may be null.
    static NetworkConfigAsset* Asset();
    static const PlayFabConfig* PlayFab();
    static const FirebaseConfig* Firebase();

    /// The deployment's ids and keys of the dev and test back ends.
    static std::string TitleIdDev();
    static std::string TitleIdTest();
    static std::string SecretKeyDev();
    static std::string SecretKeyTest();
    static std::string AdminIdDev();
    static std::string AdminIdTest();

    /// Forgets the choice and the loaded settings (tests).
    static void Reset();
};
