/*
 * Turns taps, drags, keys and text into a queue of steps, each a batch of platform events with a
 * hold time. NextFrame hands out one step at a time and keeps it at the front until its hold has
 * passed, so Busy stays true through the last wait.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

using platform::InputEvent;
using platform::InputEventType;

namespace {
// Button 1 is one that Input::Apply takes as the pointer.
InputEvent PointerEvent(InputEventType type, glm::vec2 at) {
    InputEvent e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    e.button = 1;
    return e;
}
}  // namespace

void ScriptedInput::Push(std::vector<InputEvent> events, double holdSeconds) {
    _steps.push_back({std::move(events), holdSeconds});
}

void ScriptedInput::Tap(glm::vec2 at) {
    Press(at);
    Release(at);
}

void ScriptedInput::Press(glm::vec2 at) {
    Push({PointerEvent(InputEventType::PointerMove, at), PointerEvent(InputEventType::PointerDown, at)});
}

void ScriptedInput::Move(glm::vec2 to) { Push({PointerEvent(InputEventType::PointerMove, to)}); }

void ScriptedInput::Release(glm::vec2 at) { Push({PointerEvent(InputEventType::PointerUp, at)}); }

void ScriptedInput::Drag(glm::vec2 from, glm::vec2 delta, int frames) {
    if (frames < 1) frames = 1;
    Press(from);
    // Each point is worked out from the start, so rounding does not build up: a delta of 100 over
    // 10 frames gives 10, 20 and so on, and the last lands exactly on the release point. Frames
    // below 1 were raised to avoid dividing by zero.
    for (int i = 1; i <= frames; ++i) Move(from + delta * (float(i) / float(frames)));
    Release(from + delta);
}

void ScriptedInput::KeyPress(platform::Key key, double seconds) {
    InputEvent down;
    down.type = InputEventType::KeyDown;
    down.key = key;
    InputEvent up = down;
    up.type = InputEventType::KeyUp;
    Push({down}, seconds);
    Push({up});
}

void ScriptedInput::Type(std::string text) {
    InputEvent e;
    e.type = InputEventType::Text;
    e.text = std::move(text);
    Push({e});
}

// The wheel event is given no position, so the move ahead of it in the same step brings the mouse
// to the place first.
void ScriptedInput::Wheel(glm::vec2 at, float notches) {
    InputEvent e;
    e.type = InputEventType::Wheel;
    e.wheelY = notches;
    Push({PointerEvent(InputEventType::PointerMove, at), e});
}

std::vector<InputEvent> ScriptedInput::NextFrame(double realTime) {
    if (_steps.empty()) return {};
    if (_waitingFrame) {
        // Every step gets at least the frame it arrived in to itself.
        // A little slack, so that a hold of three frames' time is three frames.
        if (realTime + 1e-6 < _resumeAt) return {};
        _steps.pop_front();
        _waitingFrame = false;
        if (_steps.empty()) return {};
    }
    Step& step = _steps.front();
    _resumeAt = realTime + step.holdSeconds;
    _waitingFrame = true;
    // step is a reference, so without the move the events would be copied.
    return std::move(step.events);
}

}  // namespace engine
