#pragma once
// AudioSystem: the game's link to the sound device and its master volume.
// The driver opens the platform's Audio at start-up, hands it over here and
// calls Update once a frame with the real time that passed, so sounds keep
// time even while the game is paused; without a device every source still
// keeps its time, silently. It also registers how .wav and .ogg files
// become AudioClips.

namespace engine {

namespace platform {
class Audio;
}

class AudioSystem {
public:
    /// The open device, or null (before start-up, or in tests without one).
    static platform::Audio* Device();
    /// Set at start-up; null again before the device closes.
    static void SetDevice(platform::Audio* device);

    /// Scales every source and the music, 0..1.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    /// Moves the device's voices and music on by `realSeconds`.
    static void Update(double realSeconds);

    /// Lets Resources load .wav and .ogg files as AudioClips, and content
    /// name AudioSource.
    static void RegisterLoaders();
};

}  // namespace engine
