#include "engine/platform/MusicTrack.h"

#include "engine/platform/MixerSession.h"

namespace engine::platform {

MusicTrack::MusicTrack(std::shared_ptr<MixerSession> session, void* music, double length)
    : _session(std::move(session)), _music(music), _length(length) {}

MusicTrack::~MusicTrack() { Mix_FreeMusic(static_cast<Mix_Music*>(_music)); }

}  // namespace engine::platform
