#include "engine/platform/Sound.h"

#include "engine/platform/MixerLifetime.h"

namespace engine::platform {

Sound::Sound(std::shared_ptr<MixerLifetime> mixer, void* chunk, double length)
    : _mixer(std::move(mixer)), _chunk(chunk), _length(length) {}

// Freeing a chunk halts the channels still playing it.
Sound::~Sound() { Mix_FreeChunk(static_cast<Mix_Chunk*>(_chunk)); }

}  // namespace engine::platform
