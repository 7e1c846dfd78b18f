#pragma once
// AudioClip: a sound from the game's content (a WAV or OGG file), loaded by
// name through Resources and kept for the whole run like every asset. As an
// effect it is decoded once and shared by every source that plays it; as
// music it is streamed from its file when the music channel plays it.

#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

namespace platform {
class Sound;
class MusicTrack;
}  // namespace platform

class AudioClip : public Asset {
public:
    static void Describe(Fields<AudioClip>& f) { f.Base<Asset>().Name("AudioClip"); }

    AudioClip() = default;
    AudioClip(std::string path, std::shared_ptr<platform::Sound> sound);

    /// Seconds, from the decoded samples (0 when the sound is missing).
    double Length() const { return _length; }
    const std::string& Path() const { return _path; }
    const std::shared_ptr<platform::Sound>& GetSound() const { return _sound; }
    /// The streamed form, opened on first use; null without a sound device.
    std::shared_ptr<platform::MusicTrack> GetMusic();

private:
    std::string _path;
    std::shared_ptr<platform::Sound> _sound;
    std::shared_ptr<platform::MusicTrack> _music;
    double _length = 0;
};

}  // namespace engine
