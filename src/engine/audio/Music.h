#pragma once
// Music: the one channel that plays the game's tunes. A clip plays looping
// from its start, replacing the tune before it; a volume of its own (the
// player's music setting) combines with the master volume. Without a
// sound device it plays nothing and reports nothing playing.

#include "engine/core/Handle.h"

namespace engine {

class AudioClip;

class Music {
public:
    static void Play(AudioClip* clip, float fadeInSeconds = 0);
    static void Stop(float fadeOutSeconds = 0);
    /// The clip playing (or fading out), or null.
    static AudioClip* Current();
    static bool IsPlaying();
    /// Seconds into the tune, wrapping as it loops.
    static double Position();

    static void SetVolume(float volume);
    /// Sends the combined volume to the device (after the master volume changes).
    static void ApplyVolume();
};

}  // namespace engine
