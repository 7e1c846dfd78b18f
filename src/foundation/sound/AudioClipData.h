#pragma once
// One variant of a sound: its clip and how soon the same clip may start again.

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace Qirv::Sound {

struct AudioClipData {
    static void Describe(engine::Fields<AudioClipData>& f) {
        f.Name("AudioClipData");
        f.Add("clip", &AudioClipData::_clip);
        f.Add("overlap", &AudioClipData::_overlap);
    }

    engine::Ref<engine::AudioClip> _clip;
    /// Seconds after a start of this clip before it may start again; 0: any time.
    float _overlap = 0;

    bool operator==(const AudioClipData&) const = default;
};

}  // namespace Qirv::Sound
