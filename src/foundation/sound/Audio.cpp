/*
 * Compares the play flag with its last seen value once a frame, so a flag held on sounds once and
 * must go off before sounding again.
 */
#include "foundation/sound/Audio.h"

#include "foundation/sound/SoundManager.h"

namespace Qirv::Sound {

void Audio::Describe(engine::Fields<Audio>& f) {
    f.Base<engine::Component>().Name("Audio");
    f.Add("asset", &Audio::_asset);
    f.Add("play", &Audio::_play);
}

void Audio::Update() {
    if (_play == _current) return;
    if (_play) {
        if (AudioAsset* a = _asset.Get(); a && a->_type == AudioType::SFX) SoundManager::SFX_Play(a);
    }
    _current = _play;
}

}  // namespace Qirv::Sound
