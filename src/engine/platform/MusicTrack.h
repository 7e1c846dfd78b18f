#pragma once
// A piece of music, streamed from its file while it plays. Only one plays
// at a time, through Audio; it keeps the mixer open while it lives.

#include <memory>

namespace engine::platform {

struct MixerLifetime;

class MusicTrack {
public:
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    /// Seconds, as the file gives them; zero if it does not say.
    double Length() const { return _length; }

private:
    friend class Audio;
    MusicTrack(std::shared_ptr<MixerLifetime> mixer, void* music, double length);

    std::shared_ptr<MixerLifetime> _mixer;
    void* _music;
    double _length;
};

}  // namespace engine::platform
