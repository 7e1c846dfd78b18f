#pragma once
// Audio: plays an effect each time its play flag turns from off to on (set
// on the scene object or by an animation). Music assets are ignored.

#include "engine/core/Component.h"
#include "foundation/sound/AudioAsset.h"

namespace Qirv::Sound {

class Audio : public engine::Component {
public:
    static void Describe(engine::Fields<Audio>& f);

    engine::Ref<AudioAsset> _asset;
    bool _play = false;

protected:
    void Update() override;

private:
    bool _current = false;
};

}  // namespace Qirv::Sound
