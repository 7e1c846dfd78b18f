/*
 * Reads named settings from the preferences and keeps each value in a function-local static, so a
 * preference changed after the first read is not seen until the next run. The id list is one
 * comma-separated setting, split once, and the GetRandomPlayfabId overloads narrow down to the one
 * that takes both list and generator.
 */
#include "data/catalogue/Configs.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/util/RandomSource.h"

namespace {
// Each setting is looked up once per run, like a constant.
std::string Setting(const char* name) {
    return engine::Application::Preferences().GetString(Configs::SettingKey(name));
}
}  // namespace

// The accessor's name is also the setting's name, through #NAME, so renaming an accessor changes
// the key it reads.
#define VM_SETTING(NAME)                                 \
    const std::string& Configs::NAME() {                 \
        static const std::string value = Setting(#NAME); \
        return value;                                    \
    }

VM_SETTING(URL_POLICY)
VM_SETTING(URL_TERM)
VM_SETTING(URL_STORE_ANDROID)
VM_SETTING(URL_STORE_IOS)
VM_SETTING(URL_APPODEAL_POLICY)
VM_SETTING(NETWORK_ENCRYPT_KEY)
VM_SETTING(APPODEAL_KEY_ANDROID)
VM_SETTING(APPODEAL_KEY_IOS)
VM_SETTING(APPODEAL_KEY_KOREA_ANDROID)
VM_SETTING(ENGINE_GAME_ID_ANDROID)
VM_SETTING(ENGINE_GAME_ID_IOS)
VM_SETTING(TAPLIGH_ACTIVATION)
VM_SETTING(TAPLIGH_KEY)
VM_SETTING(APPSFLYER_KEY)
VM_SETTING(APPSFLYER_ANDROID_PACKAGE)
VM_SETTING(APPSFLYER_IOS_APPID)
VM_SETTING(SUPPORT_EMAIL_DEFAULT)
VM_SETTING(SUPPORT_EMAIL_MENA)

#undef VM_SETTING

const std::vector<std::string>& Configs::BATTLE_TEST_PLAYFAB_IDS() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        const std::string text = engine::Application::Preferences().GetString(SettingKey("BATTLE_TEST_PLAYFAB_IDS"));
        size_t start = 0;
        // The bound includes text.size() because a trailing comma puts start there; substr accepts
        // that position and yields an empty piece.
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            std::string id = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // Empty pieces are dropped, so "a,,b" gives two ids. Spaces are kept: "a, b" gives "a"
            // and " b".
            if (!id.empty()) out.push_back(id);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return out;
    }();
    return ids;
}

std::string Configs::GetRandomPlayfabId() { return GetRandomPlayfabId(engine::RandomSource::Default().Gameplay()); }

std::string Configs::GetRandomPlayfabId(engine::Random& random) {
    return GetRandomPlayfabId(BATTLE_TEST_PLAYFAB_IDS(), random);
}

std::string Configs::GetRandomPlayfabId(const std::vector<std::string>& ids, engine::Random& random) {
    // Returns before the draw, so an empty list does not advance the generator.
    if (ids.empty()) return "";
    // The upper bound must be exclusive: for three ids Range(0, 3) has to give 0, 1 or 2.
    return ids[size_t(random.Range(0, int(ids.size())))];
}
