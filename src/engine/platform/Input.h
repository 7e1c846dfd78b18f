#pragma once
// Gathers the window's events once a frame and hands them on as the game's
// own: pointer, touch, wheel, keys without auto-repeat, typed text, resize,
// minimise and quit. Game controllers, present at start or plugged in later,
// act as a remote: the pad's arrows are the arrow keys, A is Enter, B and
// Back are Escape. Make one after the display and destroy it before.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace engine::platform {

class Display;

class Input {
public:
    /// `display` gives touch positions their scale; it may be null.
    explicit Input(Display* display);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Appends every event since the last poll.
    void Poll(std::vector<InputEvent>& out);

    /// Makes a coming poll report Quit, as closing the window does.
    void RequestQuit();

    int ControllerCount() const { return static_cast<int>(_controllers.size()); }

private:
    void OpenController(int deviceIndex);
    void CloseController(int32_t instance);

    Display* _display;
    bool _minimised = false;
    bool _controllersStarted = false;
    std::map<int32_t, void*> _controllers;  // by instance id
};

}  // namespace engine::platform
