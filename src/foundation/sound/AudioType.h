#pragma once
// Whether a sound is a tune (music) or a one-shot effect.

#include "engine/core/Fields.h"

namespace Qirv::Sound {

enum class AudioType { BGM = 0, SFX = 1 };

inline void DescribeEnum(engine::EnumFields<AudioType>& e) { e("BGM", AudioType::BGM)("SFX", AudioType::SFX); }

}  // namespace Qirv::Sound
