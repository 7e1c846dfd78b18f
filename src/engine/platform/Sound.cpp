#include "engine/platform/Sound.h"

#include "engine/platform/MixerSession.h"

namespace engine::platform {

Sound::Sound(std::shared_ptr<MixerSession> session, void* chunk, double length)
    : _session(std::move(session)), _chunk(chunk), _length(length) {}

// Freeing a chunk halts the channels still playing it.
Sound::~Sound() { Mix_FreeChunk(static_cast<Mix_Chunk*>(_chunk)); }

}  // namespace engine::platform
