// How shipped .wav and .ogg files become AudioClips. Kept apart from the
// rest of the audio system so that code which only plays sounds does not
// need the resource registry.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"

namespace engine {

void AudioSystem::RegisterLoaders() {
    Register<AudioSource>();
    AssetLoader load = [](const std::string& path, const std::string& name) -> std::unique_ptr<Asset> {
        platform::Audio* device = AudioSystem::Device();
        if (!device) {
            log::Error("audio", "cannot load {}: no sound output is open", name);
            return nullptr;
        }
        std::string error;
        auto sound = device->LoadSound(path, error);
        if (!sound) {
            log::Error("audio", "cannot load {}: {}", name, error);
            return nullptr;
        }
        return std::make_unique<AudioClip>(path, std::move(sound));
    };
    Resources::RegisterLoader<AudioClip>(".wav", load);
    Resources::RegisterLoader<AudioClip>(".ogg", load);
}

}  // namespace engine
