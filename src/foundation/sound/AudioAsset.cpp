/*
 * Holds a sound's clip variants and hands one out, either the first or a random one. The returned
 * pointers point into the asset's own list, so they hold only until that list changes.
 */
#include "foundation/sound/AudioAsset.h"

#include "engine/util/RandomSource.h"

namespace Qirv::Sound {

void AudioAsset::Describe(engine::Fields<AudioAsset>& f) {
    f.Base<engine::Asset>().Name("AudioAsset");
    f.Add("key", &AudioAsset::_key).Required();
    f.Add("audioType", &AudioAsset::_type);
    f.Add("clipDatas", &AudioAsset::_clipDatas);
}

const AudioClipData* AudioAsset::FirstClipData() const { return _clipDatas.empty() ? nullptr : &_clipDatas.front(); }

const AudioClipData* AudioAsset::RandomClipData() const {
    if (_clipDatas.empty()) return nullptr;
    int n = static_cast<int>(_clipDatas.size());
    return &_clipDatas[static_cast<size_t>(engine::RandomSource::Default().Cosmetic().Range(0, n))];
}

}  // namespace Qirv::Sound
