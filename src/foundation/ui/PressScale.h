#pragma once
// The scale step shared by the widgets that shrink while pressed, swell
// past their size when let go, and settle back: shrinking toward `minScale`
// while held, growing to `maxScale` once released (which ends the swell),
// then shrinking to `restScale`, by `dt` a step.

namespace Qirv::UI {

inline void PressScaleStep(float& scale, bool held, bool& swelling, float minScale, float maxScale, float restScale,
                           float dt) {
    if (held) {
        scale = scale > minScale ? scale - dt : minScale;
    } else if (swelling) {
        if (scale < maxScale)
            scale += dt;
        else
            swelling = false;
    } else {
        scale = scale > restScale ? scale - dt : restScale;
    }
}

}  // namespace Qirv::UI
