/*
 * Registers the sound data types first and then the components, so that content can name any of
 * them.
 */
#include "foundation/sound/SoundTypes.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

namespace Qirv::Sound {

void RegisterSoundTypes() {
    engine::Register<AudioClipData>();
    engine::Register<AudioAsset>();
    engine::Register<SoundAsset>();
    engine::Register<SoundManager>();
    engine::Register<Audio>();
}

}  // namespace Qirv::Sound
