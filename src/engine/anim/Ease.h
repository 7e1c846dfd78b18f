#pragma once
// Easing functions for tweens: each maps progress 0..1 to an eased 0..1
// (Back and Elastic overshoot on the way). Named as content writes them.

#include "engine/core/Fields.h"

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
void DescribeEnum(EnumFields<Ease>& e);

/// The eased value of `t` (clamped to 0..1); 0 maps to 0 and 1 to 1 for every ease.
float Evaluate(Ease ease, float t);

}  // namespace engine
