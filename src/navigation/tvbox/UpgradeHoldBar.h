#pragma once
// The hold-to-confirm bar of the remote's upgrade screens: holding a
// confirm key fills it in half a second, letting go drains it in a third.

namespace UpgradeHoldBar {

/// The width of a full bar, in layout units.
inline constexpr float kFull = 400.0f;

/// Whether a confirm key (space, return or the pad's first button, which
/// arrives as return) is held this frame.
bool ConfirmHeld();

/// The bar's width after `dt` seconds with the key held or not.
float Step(float width, bool held, float dt);

}  // namespace UpgradeHoldBar
