/*
 * Reads the oldest accepted build and this client's own build for one platform, and tests server
 * time against the maintenance window. The per-platform readers differ only in the two names they
 * pass to ReadVersion, which writes both build fields that ClientUpdateNeeded then compares. The
 * client's build comes through a function that has to be installed with SetBuildReader before a
 * reader runs.
 */
#include "services/servers/ServerConfigManager.h"

#include "foundation/time/ServerTime.h"
#include "foundation/time/TimeConverter.h"

namespace {
ServerConfigManager::BuildReader& Reader() {
    // Built on first use, so a reader can be installed at any point of start-up.
    static ServerConfigManager::BuildReader reader;
    return reader;
}
}  // namespace

ServerConfigManager::ServerConfigManager() { _instance = this; }

ServerConfigManager::~ServerConfigManager() {
    if (_instance == this) _instance = nullptr;
}

void ServerConfigManager::SetBuildReader(BuildReader reader) { Reader() = std::move(reader); }

double ServerConfigManager::MaintenanceDate() const {
    return Qirv::Utility::TimeConverter::IsoDateToDouble(MaintenanceDateString);
}

bool ServerConfigManager::ServerInMaintenance() const {
    const double opening = MaintenanceDate();
    const double now = Qirv::PlayFab::ServerTime::Now();
    // Both ends are excluded: with an opening of 1000 and a duration of 500, 1001 and 1499 are
    // inside, 1000 and 1500 are not. A duration of 0 gives no window.
    return opening < now && now < opening + MaintenanceDuration;
}

void ServerConfigManager::ReadVersion(const Qirv::Json::JsonReader& json, const char* platform, const char* resource) {
    // Cleared first, so a platform missing from this JSON does not keep the minimum of an earlier
    // read.
    MinAcceptedBuild = 0;
    if (auto client = json.Get("CLIENT"))
        if (auto own = client->Get(platform)) MinAcceptedBuild = own->GetInt("MinAcceptedBuild");
    // With no reader installed the build is 0, which any positive minimum marks as needing an
    // update.
    ClientBuild = Reader() ? Reader()(resource) : 0;
}

void ServerConfigManager::GetVersion_Editor(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "EDITOR", "VERSION_EDITOR");
}
void ServerConfigManager::GetVersion_Android(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "ANDROID", "VERSION_ANDROID");
}
void ServerConfigManager::GetVersion_Android_KR(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "ANDROID_KR", "VERSION_ANDROID_KR");
}
void ServerConfigManager::GetVersion_Android_MENA(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "ANDROID_MENA", "VERSION_ANDROID_MENA");
}
void ServerConfigManager::GetVersion_Android_China(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "ANDROID_CHINA", "VERSION_ANDROID_CHINA");
}
void ServerConfigManager::GetVersion_IOS(const Qirv::Json::JsonReader& j) { ReadVersion(j, "IOS", "VERSION_IOS"); }
void ServerConfigManager::GetVersion_Standalone_OSX(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "OSX", "VERSION_OSX");
}
void ServerConfigManager::GetVersion_Standalone_Win(const Qirv::Json::JsonReader& j) {
    ReadVersion(j, "WINDOWS", "VERSION_WINDOWS");
}
