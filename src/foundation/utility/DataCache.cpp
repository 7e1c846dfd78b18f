/*
 * Steers typed values to one preferences object and builds the names they are stored under. A call
 * asks Store for the preferences in use, has GetFullKey add the profile prefix, and hands the
 * value over. The profile key lies in the same preferences as the values, so SetPrefs changes both
 * at once. Switching the profile moves nothing: values saved under the old prefix stay there and
 * are found again after switching back.
 */
#include "foundation/utility/DataCache.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

namespace Qirv::DataCache {
namespace {

engine::Prefs*& Chosen() {
    static engine::Prefs* prefs = nullptr;
    return prefs;
}

/// The chosen preferences, or the game's own stored ones.
engine::Prefs* Store() {
    engine::Prefs* chosen = Chosen();
    return chosen ? chosen : &engine::Application::Preferences();
}

}  // namespace

// Keeps the bare pointer without owning it, so the object must outlive its use here.
void DataCache::SetPrefs(engine::Prefs* prefs) { Chosen() = prefs; }

std::string DataCache::MasterKey() {
    engine::Prefs* p = Store();
    if (!p || !p->HasKey(PROFILE_ID_KEY)) return DEFAULT_MASTER_KEY;
    return p->GetString(PROFILE_ID_KEY, DEFAULT_MASTER_KEY);
}

void DataCache::SetMasterKey(std::string_view key) {
    // Stored under the plain key, not through GetFullKey, which itself needs this value to build a
    // name.
    if (engine::Prefs* p = Store()) p->SetString(PROFILE_ID_KEY, key);
}

std::string DataCache::GetFullKey(std::string_view key) {
    std::string master = MasterKey();
    // With no profile stored, "volume" becomes "Profile.Server.Beta_volume".
    return master.empty() ? std::string(key) : master + "_" + std::string(key);
}

void DataCache::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
// Booleans are kept as the integers 1 and 0; a stored number other than 1, such as 2, reads as
// false.
bool DataCache::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void DataCache::SetInt(std::string_view key, int value) {
    if (engine::Prefs* p = Store()) p->SetInt(GetFullKey(key), value);
}
int DataCache::GetInt(std::string_view key, int defaultValue) {
    engine::Prefs* p = Store();
    return p ? p->GetInt(GetFullKey(key), defaultValue) : defaultValue;
}

void DataCache::SetFloat(std::string_view key, float value) {
    if (engine::Prefs* p = Store()) p->SetFloat(GetFullKey(key), value);
}
float DataCache::GetFloat(std::string_view key, float defaultValue) {
    engine::Prefs* p = Store();
    return p ? p->GetFloat(GetFullKey(key), defaultValue) : defaultValue;
}

void DataCache::SetString(std::string_view key, std::string_view value) {
    if (engine::Prefs* p = Store()) p->SetString(GetFullKey(key), value);
}
std::string DataCache::GetString(std::string_view key, std::string_view defaultValue) {
    engine::Prefs* p = Store();
    return p ? p->GetString(GetFullKey(key), defaultValue) : std::string(defaultValue);
}

}  // namespace Qirv::DataCache
