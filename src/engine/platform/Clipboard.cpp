/*
 * Both calls first check that SDL's video subsystem is running.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine::platform {

bool SetClipboardText(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string GetClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
    char* raw = SDL_GetClipboardText();
    std::string out = raw ? raw : "";
    // SDL allocated this text, so it is copied before SDL's own free releases it.
    SDL_free(raw);
    return out;
}

}  // namespace engine::platform
