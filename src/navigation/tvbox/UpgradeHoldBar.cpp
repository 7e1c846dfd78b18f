/*
 * Moves a bar width that the caller keeps between frames.
 */
#include "navigation/tvbox/UpgradeHoldBar.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace UpgradeHoldBar {

bool ConfirmHeld() {
    using engine::Input;
    using engine::Key;
    return Input::GetKey(Key::Space) || Input::GetKey(Key::Enter);
}

float Step(float width, bool held, float dt) {
    // With dt 0.1, a width of 100 becomes 180 when held; released, it would reach -20 and stops at
    // 0.
    return held ? std::min(width + 2.0f * dt * kFull, kFull) : std::max(width - 3.0f * dt * kFull, 0.0f);
}

}  // namespace UpgradeHoldBar
