#pragma once
// The game's own key codes. Keyboards and game pads both arrive as these,
// so nothing above the platform layer sees a back end's codes.

#include <cstdint>

namespace engine::platform {

enum class Key : uint8_t {
    None,
    Up,
    Right,
    Down,
    Left,
    Enter,
    Escape,
    Backspace,
    Tab,
    Space,
    // Letters and digits, for text fields.
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

}  // namespace engine::platform
