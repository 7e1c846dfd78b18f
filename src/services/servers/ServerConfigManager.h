#pragma once
// ServerConfigManager: the server's switches as the back end would send
// them: the maintenance window, the oldest client build it accepts and the
// battle speed. FirebaseManager: the hold on the back end's data service,
// of which this build starts nothing.

#include <functional>
#include <string>

#include "foundation/json/JsonReader.h"

class ServerConfigManager {
public:
    /// Reads the client build number of a build-version resource (0 when absent).
    using BuildReader = std::function<int(const std::string& resource)>;

    ServerConfigManager();
    /// The last one made until it goes; none after that.
    ~ServerConfigManager();
    ServerConfigManager(const ServerConfigManager&) = delete;
    ServerConfigManager& operator=(const ServerConfigManager&) = delete;

    static ServerConfigManager* Instance() { return _instance; }
    /// How the version readers learn this client's build; installed by the game.
    static void SetBuildReader(BuildReader reader);

    std::string MaintenanceDateString;
    float BattleSpeed = 1.25f;
    double MaintenanceDuration = 0;
    int MinAcceptedBuild = 0;
    int ClientBuild = 0;

    /// The window's opening in milliseconds since 1970 (an unreadable date is now).
    double MaintenanceDate() const;
    bool ClientUpdateNeeded() const { return ClientBuild < MinAcceptedBuild; }
    /// Whether now lies strictly inside the maintenance window.
    bool ServerInMaintenance() const;

    // Each reads json["CLIENT"][platform]["MinAcceptedBuild"] and the
    // platform's own build number. Without "CLIENT" or the platform's
    // member the accepted build reads as 0.
    void GetVersion_Editor(const Qirv::Json::JsonReader& json);
    void GetVersion_Android(const Qirv::Json::JsonReader& json);
    void GetVersion_Android_KR(const Qirv::Json::JsonReader& json);
    void GetVersion_Android_MENA(const Qirv::Json::JsonReader& json);
    void GetVersion_Android_China(const Qirv::Json::JsonReader& json);
    void GetVersion_IOS(const Qirv::Json::JsonReader& json);
    void GetVersion_Standalone_OSX(const Qirv::Json::JsonReader& json);
    void GetVersion_Standalone_Win(const Qirv::Json::JsonReader& json);

private:
    void ReadVersion(const Qirv::Json::JsonReader& json, const char* platform, const char* resource);
    static inline ServerConfigManager* _instance = nullptr;
};

class FirebaseManager {
public:
    FirebaseManager() { _instance = this; }
    ~FirebaseManager() {
        if (_instance == this) _instance = nullptr;
    }
    FirebaseManager(const FirebaseManager&) = delete;
    FirebaseManager& operator=(const FirebaseManager&) = delete;
    static FirebaseManager* Instance() { return _instance; }
    /// Nothing is started in this build.
    void Initialize(const std::string& playfabTitleId) { (void)playfabTitleId; }
    bool Initialized() const { return _initialized; }

private:
    static inline FirebaseManager* _instance = nullptr;
    bool _initialized = false;
};
