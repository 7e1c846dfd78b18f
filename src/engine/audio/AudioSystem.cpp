/*
 * Holds the device pointer and master volume that the sources and the music read, and passes real
 * time on to the device.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Music.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"

namespace engine {

namespace {
// Borrowed: nothing here closes or deletes it, so it must be reset to null before the device goes.
platform::Audio* g_device = nullptr;
float g_master = 1;
}  // namespace

platform::Audio* AudioSystem::Device() { return g_device; }
void AudioSystem::SetDevice(platform::Audio* device) { g_device = device; }

float AudioSystem::MasterVolume() { return g_master; }

void AudioSystem::SetMasterVolume(float volume) {
    g_master = std::clamp(volume, 0.0f, 1.0f);
    Music::ApplyVolume();  // sources pick it up on their next frame
}

void AudioSystem::Update(double realSeconds) {
    if (g_device) g_device->Update(realSeconds);
}

}  // namespace engine
