/*
 * The destructor's body frees the music before the _mixer member lets go, so the mixer is still
 * open.
 */
#include "engine/platform/MusicTrack.h"

#include "engine/platform/MixerLifetime.h"

namespace engine::platform {

MusicTrack::MusicTrack(std::shared_ptr<MixerLifetime> mixer, void* music, double length)
    : _mixer(std::move(mixer)), _music(music), _length(length) {}

MusicTrack::~MusicTrack() { Mix_FreeMusic(static_cast<Mix_Music*>(_music)); }

}  // namespace engine::platform
