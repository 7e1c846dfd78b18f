#pragma once
// Typed access to the stored preferences under keys prefixed with the
// current server profile. Every call reads the profile key anew.

#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace Qirv::DataCache {

class DataCache {
public:
    /// Other stored preferences to use in place of the game's own; null
    /// goes back to the game's own.
    static void SetPrefs(engine::Prefs* prefs);

    /// The stored "Profilel.Id", "Profile.Server.Beta" when absent.
    static std::string MasterKey();
    static void SetMasterKey(std::string_view key);
    /// MasterKey + "_" + key, or key alone when the master key is "".
    static std::string GetFullKey(std::string_view key);

    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static constexpr const char* PROFILE_ID_KEY = "Profilel.Id";
    static constexpr const char* DEFAULT_MASTER_KEY = "Profile.Server.Beta";
};

}  // namespace Qirv::DataCache
