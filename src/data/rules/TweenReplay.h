#pragma once
// Replaying named tweens on battle objects and screens ("FadeOut",
// "DamgeShake", "ShakeCameraWeak"...): the move tweens on an object and its
// active children are rewound, killed and built and played afresh; a fade or
// shake (TweenAnimationEffect) is started again from the present look.

#include <string>

#include "engine/core/Object.h"

namespace GameUtils {

/// Replays the first move tween with that id, else the first fade or shake
/// with it; nothing when there is none.
void PlayTween(engine::Object* object, const std::string& id);
/// Replays every move tween, fade and shake.
void PlayTween(engine::Object* object);
/// Replays the first move tween found.
void PlayTweenMove(engine::Object* object);

}  // namespace GameUtils
