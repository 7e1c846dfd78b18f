#pragma once
// One voice playing a sound: start, stop, loop, volume. Its position and
// playing state advance with Audio::Update, whether or not the device is
// real or a channel was free. A source belongs to whoever made it and
// silences itself when destroyed; it may outlive its Audio, as a mute.

#include <memory>

namespace engine::platform {

class Audio;
class Sound;

class SoundSource {
public:
    SoundSource(Audio& audio, std::shared_ptr<Sound> sound);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    /// Starts from the beginning (again, if already playing).
    void Play();
    void Stop();
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    void SetVolume(float volume);  // 0..1

    bool IsPlaying() const { return _playing; }
    /// Seconds from the start; the length once it has played out.
    double Position() const { return _position; }
    double Length() const;
    float Volume() const { return _volume; }

private:
    friend class Audio;
    void Advance(double seconds);

    Audio* _audio;
    std::shared_ptr<Sound> _sound;
    int _channel = -1;
    bool _loop = false;
    bool _looping = false;  // what the current play was started with
    bool _playing = false;
    double _position = 0;
    float _volume = 1;
};

}  // namespace engine::platform
