/*
 * Opens the SDL mixer, with a fallback to silent output, loads sounds and music, and plays one
 * music track at a time. Update counts the music position and the fade-out from the seconds it is
 * given, not from the mixer, and advances the sources likewise. StartChannel and ReleaseChannel
 * keep a table of which source each mixer channel belongs to, so that a source never silences a
 * channel that has passed to another.
 */
#include "engine/platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/MixerLifetime.h"
#include "engine/platform/MusicTrack.h"
#include "engine/platform/Sound.h"
#include "engine/platform/SoundSource.h"

namespace engine::platform {
namespace {

constexpr int kRate = 44100;

// A failed mixer takes the audio subsystem down again, so a second attempt can start it with
// another driver.
bool OpenMixer(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // Signed 16-bit stereo with a buffer of 1024 sample frames, about 23 ms at 44100 Hz.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Opens SDL's null output, which plays nothing at the pace of a device.
bool OpenSilentMixer(std::string& reason) {
    const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied because SDL may free the old string once the hint is set anew.
    const std::string saved = previous ? previous : "";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const bool ok = OpenMixer(reason);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, previous ? saved.c_str() : nullptr);
    return ok;
}

}  // namespace

// Clamped before scaling, so the result stays within 0 to 64: volume 1 gives 1 * 0.5 * 128 = 64,
// and 0.25 gives 16.
int Audio::MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}

Audio::Audio(std::shared_ptr<MixerLifetime> mixer, bool silent) : _mixer(std::move(mixer)), _silent(silent) {}

namespace {
// True when a sound server's socket or a sound card's device is present.
bool SoundMayExist() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code forms do not throw on a file system error. is_empty answers false on an
    // error, so a directory that exists but can't be read counts as a sound card.
    if (fs::exists("/dev/snd", ec) && !fs::is_empty("/dev/snd", ec)) return true;
    if (SDL_getenv("PULSE_SERVER")) return true;
    if (const char* run = SDL_getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"/pulse/native", "/pipewire-0"})
            if (fs::exists(std::string(run) + socket, ec)) return true;
    return false;
}
}  // namespace

// A missing device is not an error: it is logged and the silent output is tried. Only a second
// open Audio, or a failure of the silent output as well, returns null.
std::unique_ptr<Audio> Audio::Open(const AudioOptions& options, std::string& error) {
    if (MixerLifetime::open) {
        error = "the sound device is open already";
        return nullptr;
    }
    std::string reason;
    // Stays false when silence was asked for, when no sound hardware was found and when the device
    // failed; all three then go to the silent mixer. Setting SDL_AUDIODRIVER skips the search and
    // goes straight to the device attempt.
    bool opened = false;
    // With no sound server and no sound card there is nothing to try, and
    // the sound libraries would only fill the terminal with complaints.
    if (!options.silent && !SDL_getenv("SDL_AUDIODRIVER") && !SoundMayExist()) {
        log::Info("audio", "no sound card or sound server; running silent");
    } else if (!options.silent) {
        opened = OpenMixer(reason);
        if (!opened) log::Warn("audio", "no sound device ({}); running silent", reason);
    }
    if (!opened && !OpenSilentMixer(reason)) {
        error = fmt::format("cannot start sound, even silent: {}", reason);
        return nullptr;
    }
    MixerLifetime::open = true;
    auto mixer = std::make_shared<MixerLifetime>();
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(std::max(options.channels, 1));
    const char* driver = SDL_GetCurrentAudioDriver();
    // Judged by the driver actually in use, so choosing the dummy driver through SDL_AUDIODRIVER
    // counts as silent too.
    const bool silent = driver && std::strcmp(driver, "dummy") == 0;
    auto audio = std::unique_ptr<Audio>(new Audio(std::move(mixer), silent));
    // An argument of -1 only asks for the count, so the table matches the channels the mixer
    // really has, not the number requested.
    audio->_channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), nullptr);
    return audio;
}

// Sources may outlive this object, so each loses its pointer back to it and its channel number.
Audio::~Audio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (SoundSource* source : _sources) {
        source->_audio = nullptr;
        source->_channel = -1;
    }
}

std::shared_ptr<Sound> Audio::LoadSound(const std::string& path, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = fmt::format("cannot load sound {}: {}", path, Mix_GetError());
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The mixer converts a sound to the output format as it loads, so the length follows from the
    // output's spec, not the file's. At 44100 Hz, stereo and 2 bytes a sample, a second takes
    // 176400 bytes, so 88200 bytes last 0.5 s.
    const double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    return std::shared_ptr<Sound>(new Sound(_mixer, chunk, length));
}

std::shared_ptr<MusicTrack> Audio::LoadMusic(const std::string& path, std::string& error) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        error = fmt::format("cannot load music {}: {}", path, Mix_GetError());
        return nullptr;
    }
    // The mixer reports an unknown duration as a negative number; it becomes 0, which Update takes
    // as no length to wrap at.
    const double length = std::max(Mix_MusicDuration(music), 0.0);
    return std::shared_ptr<MusicTrack>(new MusicTrack(_mixer, music, length));
}

// A null track leaves the current music alone. If the mixer can't start the track, that is only
// logged: the track still becomes the current one and its position counts on.
void Audio::PlayMusic(std::shared_ptr<MusicTrack> track, float fadeInSeconds) {
    if (!track) return;
    auto* music = static_cast<Mix_Music*>(track->_music);
    Mix_VolumeMusic(MixerVolume(_musicVolume));
    const int started = fadeInSeconds > 0 ? Mix_FadeInMusic(music, -1, static_cast<int>(fadeInSeconds * 1000))
                                          : Mix_PlayMusic(music, -1);
    if (started != 0) log::Warn("audio", "cannot play music: {}", Mix_GetError());
    // The old track is let go only after the mixer has been asked to change over.
    _music = std::move(track);
    _musicPlaying = true;
    _musicPosition = 0;
    _fadeOutLeft = -1;
}

void Audio::StopMusic(float fadeOutSeconds) {
    if (!_musicPlaying) return;
    // During a fade the music still counts as playing; Update ends it when the countdown runs out.
    // A further call with a fade time sets the countdown anew.
    if (fadeOutSeconds > 0) {
        Mix_FadeOutMusic(static_cast<int>(fadeOutSeconds * 1000));
        _fadeOutLeft = fadeOutSeconds;
        return;
    }
    Mix_HaltMusic();
    _musicPlaying = false;
    _fadeOutLeft = -1;
}

void Audio::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(MixerVolume(_musicVolume));
}

void Audio::Update(double seconds) {
    if (seconds < 0) return;
    if (_musicPlaying) {
        _musicPosition += seconds;
        const double length = _music ? _music->Length() : 0;
        // Keeps the position inside the loop: at a length of 60 s, 59.5 plus 1 becomes 0.5.
        if (length > 0) _musicPosition = std::fmod(_musicPosition, length);
        if (_fadeOutLeft >= 0) {
            _fadeOutLeft -= seconds;
            if (_fadeOutLeft <= 0) {
                // The countdown runs on the game's time, which may be ahead of the mixer's own
                // fade, so the music is stopped outright here.
                Mix_HaltMusic();
                _musicPlaying = false;
                _fadeOutLeft = -1;
            }
        }
    }
    // Advancing may end a source, but never adds or removes one.
    for (SoundSource* source : _sources) source->Advance(seconds);
}

int Audio::StartChannel(SoundSource& source, bool loop) {
    // Channel -1 asks for the first free one, and the call fails when all are busy. The last
    // argument counts repeats: -1 loops without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(source._sound->_chunk), loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= _channelOwner.size()) return -1;
    // The channel's sound had ended in the mixer; its old source, still
    // counting by the game's clock, plays on unheard.
    if (SoundSource* previous = _channelOwner[channel]; previous && previous != &source) previous->_channel = -1;
    _channelOwner[channel] = &source;
    // Can only be set now, as the channel is not known until the sound has started.
    Mix_Volume(channel, MixerVolume(source._volume));
    return channel;
}

void Audio::ReleaseChannel(SoundSource& source) {
    const int channel = source._channel;
    // Cleared before the checks, so the source ends without a channel whichever way this returns.
    source._channel = -1;
    if (channel < 0 || static_cast<size_t>(channel) >= _channelOwner.size()) return;
    if (_channelOwner[channel] != &source) return;
    _channelOwner[channel] = nullptr;
    Mix_HaltChannel(channel);
}

}  // namespace engine::platform
