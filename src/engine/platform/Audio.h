#pragma once
// The sound device and the one music player. When no device opens (no
// sound card, a build machine) the game runs silent through SDL's null
// output, so sounds still load and every source still keeps its position,
// length and playing state. Those follow the game's clock, through Update,
// never the device's: a paused or simulated game hears and reports the same.
// Open one at start-up; sounds, tracks and sources may outlive it.

#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

class MusicTrack;
class Sound;
class SoundSource;
struct MixerLifetime;

struct AudioOptions {
    bool silent = false;  // skip the device even if there is one
    int channels = 32;    // effects that can sound at once
};

class Audio {
public:
    /// Null with `error` set only if not even silent output works, or if an
    /// Audio is open already.
    static std::unique_ptr<Audio> Open(const AudioOptions& options, std::string& error);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool IsSilent() const { return _silent; }

    /// The mixer's level, 0..128, for a sound or the music at `volume`
    /// (0..1). Everything is mixed 6 dB down: the mixer adds its channels
    /// and cuts whatever passes full scale, and the music under a melee's
    /// effects at their thickest would pass it.
    static int MixerVolume(float volume);
    static constexpr float kHeadroom = 0.5f;

    /// WAV or OGG, decoded whole; for effects.
    std::shared_ptr<Sound> LoadSound(const std::string& path, std::string& error);
    /// WAV or OGG, streamed; for music.
    std::shared_ptr<MusicTrack> LoadMusic(const std::string& path, std::string& error);

    /// Starts a track looping from its beginning, replacing the one playing.
    void PlayMusic(std::shared_ptr<MusicTrack> track, float fadeInSeconds = 0);
    /// Ends the music, at once or after fading out.
    void StopMusic(float fadeOutSeconds = 0);
    void SetMusicVolume(float volume);  // 0..1
    float MusicVolume() const { return _musicVolume; }
    bool IsMusicPlaying() const { return _musicPlaying; }
    /// Seconds into the track, wrapping as it loops.
    double MusicPosition() const { return _musicPosition; }
    const MusicTrack* CurrentMusic() const { return _music.get(); }

    /// Moves the music and every playing source on by the game's time.
    void Update(double seconds);

private:
    friend class SoundSource;
    Audio(std::shared_ptr<MixerLifetime> mixer, bool silent);

    // A source starts sounding; returns its mixer channel or -1 if none is free.
    int StartChannel(SoundSource& source, bool loop);
    // A source lets go of its channel, silencing it if it still has it.
    void ReleaseChannel(SoundSource& source);

    std::shared_ptr<MixerLifetime> _mixer;
    bool _silent;
    std::vector<SoundSource*> _sources;       // every source made with this Audio
    std::vector<SoundSource*> _channelOwner;  // which source each channel sounds for
    std::shared_ptr<MusicTrack> _music;
    float _musicVolume = 1;
    bool _musicPlaying = false;
    double _musicPosition = 0;
    double _fadeOutLeft = -1;  // seconds until the fading music ends; negative: not fading
};

}  // namespace engine::platform
