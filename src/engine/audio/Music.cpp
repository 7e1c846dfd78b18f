/*
 * Drives the device's single music channel and remembers which clip was last given to it. Whether
 * music is playing is always asked of the device, so the remembered clip alone never counts as
 * playing. The volume sent is the product of the music and master volumes.
 */
#include "engine/audio/Music.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Audio.h"
#include "engine/platform/MusicTrack.h"

namespace engine {

namespace {
Ref<AudioClip> g_clip;
float g_volume = 1;
}  // namespace

void Music::Play(AudioClip* clip, float fadeInSeconds) {
    platform::Audio* device = AudioSystem::Device();
    g_clip = clip;
    if (!device) return;
    if (!clip) {
        device->StopMusic();
        return;
    }
    auto track = clip->GetMusic();
    if (!track) return;
    // Set before play begins, so the tune starts at the right level.
    ApplyVolume();
    device->PlayMusic(std::move(track), fadeInSeconds);
}

void Music::Stop(float fadeOutSeconds) {
    if (platform::Audio* device = AudioSystem::Device()) device->StopMusic(fadeOutSeconds);
    // During a fade the clip is kept, so Current can still name it until the device falls silent.
    if (fadeOutSeconds <= 0) g_clip = nullptr;
}

AudioClip* Music::Current() {
    platform::Audio* device = AudioSystem::Device();
    if (!device || !device->IsMusicPlaying()) return nullptr;
    return g_clip.Get();
}

bool Music::IsPlaying() {
    platform::Audio* device = AudioSystem::Device();
    return device && device->IsMusicPlaying();
}

double Music::Position() {
    platform::Audio* device = AudioSystem::Device();
    return device && device->IsMusicPlaying() ? device->MusicPosition() : 0;
}

void Music::SetVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void Music::ApplyVolume() {
    if (platform::Audio* device = AudioSystem::Device()) device->SetMusicVolume(g_volume * AudioSystem::MasterVolume());
}

}  // namespace engine
