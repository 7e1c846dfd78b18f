#pragma once
// SoundAsset: one group of the sound catalogue.

#include <vector>

#include "engine/core/Asset.h"
#include "foundation/sound/AudioAsset.h"

namespace Qirv::Sound {

class SoundAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<SoundAsset>& f) {
        f.Base<engine::Asset>().Name("SoundAsset");
        f.Add("audios", &SoundAsset::_audios);
    }

    std::vector<engine::Ref<AudioAsset>> _audios;
};

}  // namespace Qirv::Sound
