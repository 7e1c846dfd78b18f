#pragma once
// One effect that is playing: its clip's name, the clip's overlap time and
// the source that plays it.

#include <string>

#include "engine/audio/AudioSource.h"

namespace Qirv::Sound {

struct AudioSourceData {
    std::string _name;
    float _overlap = 0;
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace Qirv::Sound
