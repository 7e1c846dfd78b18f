#pragma once
// AudioSource: plays a clip from an object: once or looping, at a volume,
// muted or not, from Awake when playOnAwake is set. Its time advances with
// real time (a paused game's menu sounds still finish) and it stops at the
// clip's end unless it loops, whether or not a sound device is there to
// hear it. It stops when disabled and lets go of its voice when destroyed.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

namespace platform {
class SoundSource;
}

class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& f);
    AudioSource();
    ~AudioSource() override;

    AudioClip* Clip() const { return clip.Get(); }
    void SetClip(AudioClip* c);

    /// Starts the clip from its beginning (again, if it was playing).
    void Play();
    void Stop();
    /// Holds the time where it is. The device's voice starts over on UnPause,
    /// since the platform cannot seek a playing sound.
    void Pause();
    void UnPause();

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    /// Seconds since the clip started.
    double Time() const { return _time; }
    double Length() const { return clip ? clip->Length() : 0; }

    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartVoice();
    void StopVoice();
    float Loudness() const;

    std::unique_ptr<platform::SoundSource> _voice;
    double _time = 0;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace engine
