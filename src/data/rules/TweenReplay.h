#pragma once
// Replaying named tweens on battle objects and screens ("FadeOut",
// "DamgeShake", "ShakeCameraWeak"...): the move tweens on an object and its
// active children are rewound, killed and built and played afresh.

#include <string>

#include "engine/core/Object.h"

namespace GameUtils {

/// Replays the first move tween with that id; nothing when there is none.
void PlayTween(engine::Object* object, const std::string& id);
/// Replays every move tween.
void PlayTween(engine::Object* object);
/// Replays the first move tween found.
void PlayTweenMove(engine::Object* object);

}  // namespace GameUtils
