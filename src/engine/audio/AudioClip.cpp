/*
 * Holds a decoded sound handed in at construction, and opens the streamed form of the same file
 * when GetMusic first needs it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/MusicTrack.h"
#include "engine/platform/Sound.h"

namespace engine {

// The length is read from the member, as the parameter has been moved from by then.
AudioClip::AudioClip(std::string path, std::shared_ptr<platform::Sound> sound)
    : _path(std::move(path)), _sound(std::move(sound)), _length(_sound ? _sound->Length() : 0) {}

std::shared_ptr<platform::MusicTrack> AudioClip::GetMusic() {
    if (_music) return _music;
    platform::Audio* device = AudioSystem::Device();
    if (!device || _path.empty()) return nullptr;
    std::string error;
    // A failure is not remembered, so the next call tries again.
    _music = device->LoadMusic(_path, error);
    if (!_music) log::Error("audio", "cannot stream {}: {}", AssetName(), error);
    return _music;
}

}  // namespace engine
