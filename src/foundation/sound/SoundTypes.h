#pragma once
// Makes the sound catalogue's assets and the sound components known to
// content by name. The game calls this once at start-up, before loading
// content (after the engine's audio loaders).

namespace Qirv::Sound {

void RegisterSoundTypes();

}  // namespace Qirv::Sound
