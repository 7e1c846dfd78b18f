/*
 * Keeps a voice's clock apart from the mixer channel that makes it heard. Play asks the Audio for
 * a channel, while Advance moves the position and wraps or ends the play by elapsed time alone. A
 * source adds itself to its Audio's list when made and leaves it when destroyed; after
 * construction the Audio pointer is tested before use, because it may have become null.
 */
#include "engine/platform/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Audio.h"
#include "engine/platform/MixerLifetime.h"
#include "engine/platform/Sound.h"

namespace engine::platform {

SoundSource::SoundSource(Audio& audio, std::shared_ptr<Sound> sound) : _audio(&audio), _sound(std::move(sound)) {
    _audio->_sources.push_back(this);
}

SoundSource::~SoundSource() {
    if (!_audio) return;
    _audio->ReleaseChannel(*this);
    std::erase(_audio->_sources, this);
}

double SoundSource::Length() const { return _sound ? _sound->Length() : 0; }

void SoundSource::Play() {
    if (!_sound) return;
    if (_audio) {
        _audio->ReleaseChannel(*this);
        _channel = _audio->StartChannel(*this, _loop);
    }
    // Fixed for this play, so a later SetLoop does not alter how Advance ends it.
    _looping = _loop;
    _playing = true;
    _position = 0;
}

void SoundSource::Stop() {
    if (_audio) _audio->ReleaseChannel(*this);
    _playing = false;
}

void SoundSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_channel >= 0) Mix_Volume(_channel, Audio::MixerVolume(_volume));
}

void SoundSource::Advance(double seconds) {
    if (!_playing) return;
    _position += seconds;
    const double length = Length();
    if (_position < length) return;
    // A 2 second loop at position 5 wraps to 1. A zero length ends the play instead of reaching
    // fmod as the divisor.
    if (_looping && length > 0) {
        _position = std::fmod(_position, length);
        return;
    }
    _position = length;
    _playing = false;
    if (_audio) _audio->ReleaseChannel(*this);
}

}  // namespace engine::platform
