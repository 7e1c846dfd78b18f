#pragma once
// One thing the player or the system did, in the game's terms. Positions
// are window pixels from the top-left.

#include <cstdint>
#include <string>

#include "engine/platform/DrawTypes.h"
#include "engine/platform/Keys.h"

namespace engine::platform {

enum class InputEventType : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,
    KeyDown,  // never repeated while held
    KeyUp,
    Text,     // typed characters, UTF-8
    Resized,  // the drawable size changed
    Pause,    // the window was minimised
    Resume,   // and restored
    Quit,
};

struct InputEvent {
    InputEventType type = InputEventType::Quit;
    Key key = Key::None;
    bool fromController = false;   // a key from a game pad
    float x = 0, y = 0;            // pointer and touch position
    int button = 0;                // pointer: 1 left, 2 middle, 3 right
    int64_t finger = 0;            // touch: which finger, stable while it is down
    float wheelX = 0, wheelY = 0;  // wheel: positive is right and away from the player
    PixelSize size;                // resized: the new drawable size
    std::string text;
};

}  // namespace engine::platform
