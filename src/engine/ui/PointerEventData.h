#pragma once
// PointerEventData: what the event system knows about one pointer, handed
// to every pointer handler. It lives as long as the pointer is tracked (the
// mouse for the whole run, a finger while it touches); handlers read it
// during the call and must not keep it.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Object;

struct PointerEventData {
    int64_t pointerId = -1;
    glm::vec2 position{0};       // window pixels, origin upper-left
    glm::vec2 delta{0};          // moved this frame
    glm::vec2 pressPosition{0};  // where it went down
    glm::vec2 scrollDelta{0};    // the wheel, for scroll handlers
    bool dragging = false;
    /// The objects involved: under the pointer, pressed, being dragged.
    Ref<Object> pointerEnter;
    Ref<Object> pointerPress;
    Ref<Object> pointerDrag;
    /// The object the press went down on (before looking up for a handler).
    Ref<Object> pressRaycast;
    /// Set by a handler to let the event go no further (begin-drag refused).
    bool used = false;
};

}  // namespace engine
