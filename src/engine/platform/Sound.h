#pragma once
// A sound effect decoded into memory, ready to play on any number of
// sources at once. Shared by the sources that play it; it keeps the mixer
// open while it lives.

#include <memory>

namespace engine::platform {

struct MixerLifetime;

class Sound {
public:
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Seconds, from the decoded samples.
    double Length() const { return _length; }

private:
    friend class Audio;
    friend class SoundSource;
    Sound(std::shared_ptr<MixerLifetime> mixer, void* chunk, double length);

    std::shared_ptr<MixerLifetime> _mixer;
    void* _chunk;  // the mixer's sample buffer
    double _length;
};

}  // namespace engine::platform
