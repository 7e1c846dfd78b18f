/*
 * Looks settings up in the preferences by prefixed name, with nothing cached between calls, and
 * cuts the comma-separated ping list into trimmed addresses.
 */
#include "services/platform/OnlineSettings.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

namespace Services::OnlineSettings {

std::string Key(const char* name) { return std::string("Configs.") + name; }

namespace {
std::string Read(const char* name) { return engine::Application::Preferences().GetString(Key(name)); }
}  // namespace

std::string BackendHost() { return Read("BACKEND_HOST"); }

std::vector<std::string> PingAddresses() {
    std::vector<std::string> out;
    const std::string all = Read("PING_ADDRESSES");
    size_t start = 0;
    // After the last item `start` is one past the size, which ends the loop; an empty setting
    // makes one pass and adds nothing.
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        std::string item = all.substr(start, comma - start);
        const size_t a = item.find_first_not_of(" \t");
        const size_t b = item.find_last_not_of(" \t");
        // Blank items are dropped and inner spaces kept: " a, ,b c" gives "a" and "b c". When `a`
        // is found, `b` is valid too.
        if (a != std::string::npos) out.push_back(item.substr(a, b - a + 1));
        start = comma + 1;
    }
    return out;
}

std::string TitleIdDev() { return Read("PLAYFAB_TITLE_DEV"); }
std::string TitleIdTest() { return Read("PLAYFAB_TITLE_TEST"); }
std::string SecretKeyDev() { return Read("PLAYFAB_SECRET_DEV"); }
std::string SecretKeyTest() { return Read("PLAYFAB_SECRET_TEST"); }
std::string AdminIdDev() { return Read("PLAYFAB_ADMIN_DEV"); }
std::string AdminIdTest() { return Read("PLAYFAB_ADMIN_TEST"); }

}  // namespace Services::OnlineSettings
