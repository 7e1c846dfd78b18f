/*
 * Keeps a clip's play time and state apart from the voice that makes it heard. Play, Pause,
 * UnPause and Stop set the state and start or stop the voice, while Update moves the time and ends
 * a one-shot. A missing device therefore changes nothing but the sound. A paused source still
 * counts as playing inside: _paused is set only while _playing is.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/SoundSource.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Base<Component>().Name("AudioSource");
    f.Add("clip", &AudioSource::clip);
    f.Add("volume", &AudioSource::volume);
    f.Add("loop", &AudioSource::loop);
    f.Add("playOnAwake", &AudioSource::playOnAwake);
    f.Add("mute", &AudioSource::mute);
    f.Action("Play", &AudioSource::Play);
    f.Action("Stop", &AudioSource::Stop);
    f.Action("Pause", &AudioSource::Pause);
    f.Action("UnPause", &AudioSource::UnPause);
}

// Defined here, where SoundSource is a complete type, as the unique_ptr to it requires.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip* c) {
    if (clip == c) return;
    Stop();
    clip = c;
    // StartVoice reuses an existing voice, so the one built on the old sound must go.
    _voice.reset();
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

float AudioSource::Loudness() const { return mute ? 0.0f : volume * AudioSystem::MasterVolume(); }

void AudioSource::StartVoice() {
    platform::Audio* device = AudioSystem::Device();
    AudioClip* c = clip.Get();
    if (!device || !c || !c->GetSound()) {
        _voice.reset();
        return;
    }
    if (!_voice) _voice = std::make_unique<platform::SoundSource>(*device, c->GetSound());
    _voice->SetLoop(loop);
    _voice->SetVolume(Loudness());
    _voice->Play();
}

void AudioSource::StopVoice() {
    if (_voice) _voice->Stop();
}

void AudioSource::Play() {
    if (!clip) return;
    _time = 0;
    _playing = true;
    _paused = false;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    _playing = _paused = false;
    _time = 0;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    StopVoice();
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    StartVoice();
}

void AudioSource::Update() {
    if (!_playing || _paused) return;
    // Sent each frame so that changes to volume, mute or the master volume are heard during play.
    if (_voice) _voice->SetVolume(Loudness());
    double length = Length();
    _time += World::Current().UnscaledDeltaTime();
    // A clip without length has no end to reach and counts as playing until stopped.
    if (length <= 0) return;
    if (_time >= length) {
        // Looping keeps the overshoot: 2.3 s into a 2 s clip becomes 0.3.
        if (loop)
            _time = std::fmod(_time, length);
        else
            Stop();
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
