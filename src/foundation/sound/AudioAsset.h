#pragma once
// AudioAsset: a named sound of the catalogue, music or effect, with one or
// more clip variants in designer order.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/AudioType.h"

namespace Qirv::Sound {

class AudioAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<AudioAsset>& f);

    /// The first variant, or null when there is none.
    const AudioClipData* FirstClipData() const;
    /// A variant picked uniformly at random, or null when there is none.
    const AudioClipData* RandomClipData() const;

    std::string _key;
    AudioType _type = AudioType::SFX;
    std::vector<AudioClipData> _clipDatas;
};

}  // namespace Qirv::Sound
