#pragma once
// Keeps the mixer open while anything that holds mixer data lives: the
// Audio, and every sound and track loaded through it.

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::platform {

struct MixerLifetime {
    ~MixerLifetime() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
    static inline bool open = false;
};

}  // namespace engine::platform
