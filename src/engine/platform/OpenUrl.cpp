#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine::platform {

bool IsOpenableUrl(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char p, char u) { return std::tolower(static_cast<unsigned char>(u)) == p; });
    };
    if (!starts("http://") && !starts("https://") && !starts("mailto:")) return false;
    // Spaces and control characters have no place in an address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
}

bool OpenUrl(std::string_view url, std::string& error) {
    if (!IsOpenableUrl(url)) {
        error = fmt::format("will not open \"{}\": not a web or mail address", url);
        return false;
    }
    // SDL starts the desktop's opener directly with the address as its one
    // argument; no shell reads it.
    const std::string copy(url);
    if (SDL_OpenURL(copy.c_str()) != 0) {
        error = fmt::format("cannot open {}: {}", copy, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::platform
