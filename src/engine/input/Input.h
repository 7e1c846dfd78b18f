#pragma once
// Input: what the player pressed, held, released, touched, scrolled and
// typed this frame, read by game code anywhere. The driver feeds it the
// platform's events as they arrive; at the start of each frame (before any
// Update, from the event system) the queued events become this frame's
// state, so every reader in a frame sees the same thing. Keys are the
// game's own codes (a game pad arrives as the same keys); positions are
// window pixels from the top-left. The state is process-wide, like the
// window it comes from.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/InputEvent.h"
#include "engine/platform/Keys.h"

namespace engine {

using Key = platform::Key;

class GestureRecognizer;
class ScriptedInput;

/// One pointer: the mouse (id kMouse) or a finger on a touch screen.
struct Pointer {
    static constexpr int64_t kMouse = -1;
    int64_t id = kMouse;
    glm::vec2 position{0};
    glm::vec2 delta{0};     // moved this frame
    bool pressed = false;   // went down this frame
    bool held = false;      // down at the end of this frame
    bool released = false;  // went up this frame
    bool isTouch = false;
};

class Input {
public:
    // ---- keys
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKeyDown();

    // ---- the primary pointer (the mouse, or the first finger down)
    static glm::vec2 PointerPosition();
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();

    // ---- touches (fingers only; the mouse is not a touch)
    static int TouchCount();
    /// The i-th finger touching, in the order they went down.
    static const Pointer& GetTouch(int index);

    /// Every pointer this frame: the mouse once it has been seen, and each
    /// finger from its press to the frame it lifts.
    static const std::vector<Pointer>& Pointers();

    /// Wheel movement this frame (y positive away from the player).
    static glm::vec2 WheelDelta();
    /// Text typed this frame, UTF-8.
    static const std::string& TextTyped();

    /// Whether a text field is taking typing; the driver turns the
    /// platform's text events on and off to match (and so the on-screen
    /// keyboard, where there is one).
    static bool WantsText();
    static void SetWantsText(bool on);

    /// Press, release, pan and pinch, recognised from the pointers.
    static GestureRecognizer& Gestures();
    /// Taps, drags and keys injected at exact positions (tests, the developer tool).
    static ScriptedInput& Scripted();

    // ---- the driver's side
    /// Queues a platform event for the next frame.
    static void Feed(const platform::InputEvent& event);
    /// Makes the queued events (and one step of the script) this frame's state.
    static void NewFrame();
    /// Forgets every key, pointer, queued event and script step (a fresh world).
    static void Reset();

private:
    static void Apply(const platform::InputEvent& event);
};

}  // namespace engine
