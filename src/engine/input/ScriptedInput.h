#pragma once
// ScriptedInput: input injected as if the player gave it, at exact window
// pixels: taps, drags, held keys, typed text. Each queued step's events
// enter Input at the start of a frame, then the script waits (at least one
// frame, or the given real seconds) before the next step, so a press and
// its release land in different frames as a hand's would. The developer
// tool and the tests drive the game through it; Input owns the one script.

#include <deque>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/InputEvent.h"

namespace engine {

class ScriptedInput {
public:
    /// Moves the pointer to `at`, presses and releases it a frame later.
    void Tap(glm::vec2 at);
    void Press(glm::vec2 at);
    void Move(glm::vec2 to);
    void Release(glm::vec2 at);
    /// Presses at `from`, moves by `delta` over `frames` frames, releases.
    void Drag(glm::vec2 from, glm::vec2 delta, int frames = 10);
    /// Holds `key` for `seconds` of real time (at least one frame).
    void KeyPress(platform::Key key, double seconds = 0);
    void Type(std::string text);
    void Wheel(glm::vec2 at, float notches);

    /// True while steps are left.
    bool Busy() const { return !_steps.empty(); }
    void Clear() { _steps.clear(); }

    /// The events due this frame (Input calls this once a frame).
    std::vector<platform::InputEvent> NextFrame(double realTime);

private:
    struct Step {
        std::vector<platform::InputEvent> events;
        double holdSeconds = 0;
    };
    void Push(std::vector<platform::InputEvent> events, double holdSeconds = 0);

    std::deque<Step> _steps;
    double _resumeAt = -1;  // real time when the current wait ends
    bool _waitingFrame = false;
};

}  // namespace engine
