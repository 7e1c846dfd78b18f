/*
 * Drains SDL's event queue into InputEvents, translating keyboard and controller codes into the
 * same Key values. Poll does the work: it fills a fresh event, appends it, and skips what the game
 * has no use for. Controllers are opened and closed from inside Poll too, as their device events
 * arrive, so the controller count changes only while polling or at destruction. Pause and Resume
 * depend on a minimised flag kept between polls.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Display.h"

namespace engine::platform {
namespace {

// By key code rather than scan code, so that letters follow the layout.
Key KeyOf(SDL_Keycode code) {
    // Relies on Key listing A to Z and Digit0 to Digit9 without gaps, in order: SDLK_c is two past
    // SDLK_a, so it gives Key::A + 2, which is Key::C. Inserting a value inside either run would
    // shift the keys after it.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // SDL numbers the keypad 1 to 9 and then 0, so the run starts from Digit1 and the zero has its
    // own case below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a remote's Back button
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_KP_0:
            return Key::Digit0;
        default:
            return Key::None;
    }
}

// Buttons without a counterpart give Key::None, which Poll drops.
Key KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::Escape;
        default:
            return Key::None;
    }
}

}  // namespace

// A failure here is logged and the object still constructed; without controller support, keyboard
// and pointer input carry on.
Input::Input(Display* display) : _display(display) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log::Error("input", "cannot start events: {}", SDL_GetError());
    // Controllers announce themselves, those present at start included,
    // with a device-added event on the first polls.
    _controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_controllersStarted) log::Warn("input", "no game controller support: {}", SDL_GetError());
}

// Controllers are closed while their subsystem is still running, then the subsystems are released
// in the reverse order of their start.
Input::~Input() {
    for (auto& [instance, controller] : _controllers)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    // SDL counts starts of a subsystem, so a start that failed must not be matched by a quit.
    if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A device index is a position in SDL's current list and can shift as devices come and go, so the
// map is keyed by the instance id, which stays with the device while it is connected.
void Input::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A second announcement of an open controller is ignored; opening it again would take another
    // SDL reference that the single close would not release.
    if (_controllers.contains(instance)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log::Warn("input", "cannot open game controller: {}", SDL_GetError());
        return;
    }
    _controllers[instance] = controller;
    log::Info("input", "game controller connected: {}", SDL_GameControllerName(controller));
}

void Input::CloseController(int32_t instance) {
    auto it = _controllers.find(instance);
    // Removal is also reported for devices that were not opened here, such as one whose opening
    // failed.
    if (it == _controllers.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
    _controllers.erase(it);
}

// Going through SDL's queue keeps Quit in order behind the events already waiting.
void Input::RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Inside the switch, break leads to the push at the bottom, while continue moves on to the next
// SDL event and appends nothing. A new case must set ev.type before it breaks, since the default
// type is Quit.
void Input::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.type = InputEventType::Quit;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ev.type = InputEventType::Resized;
                    // The drawable can have more pixels than the window on high-density screens,
                    // so the event's own window size serves only when there is no display.
                    ev.size = _display ? _display->DrawableSize() : PixelSize{e.window.data1, e.window.data2};
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !_minimised) {
                    _minimised = true;
                    ev.type = InputEventType::Pause;
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && _minimised) {
                    // SDL also sends RESTORED when a maximised window returns to normal size; the
                    // flag keeps that from producing a Resume without a Pause.
                    _minimised = false;
                    ev.type = InputEventType::Resume;
                } else {
                    continue;  // focus comes and goes without pausing the game
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat) continue;
                ev.key = KeyOf(e.key.keysym.sym);
                if (ev.key == Key::None) continue;
                ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
                break;
            case SDL_TEXTINPUT:
                ev.type = InputEventType::Text;
                ev.text = e.text.text;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;  // a touch, reported as one
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
                ev.x = static_cast<float>(e.button.x);
                ev.y = static_cast<float>(e.button.y);
                ev.button = e.button.button;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                ev.type = InputEventType::PointerMove;
                ev.x = static_cast<float>(e.motion.x);
                ev.y = static_cast<float>(e.motion.y);
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                // Flipped scrolling arrives with its signs reversed: a preciseY of -2 becomes 2,
                // so positive keeps its meaning.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                ev.type = InputEventType::Wheel;
                ev.wheelX = e.wheel.preciseX * sign;
                ev.wheelY = e.wheel.preciseY * sign;
                int x = 0, y = 0;
                // The wheel event's position is taken from the mouse state SDL last recorded.
                SDL_GetMouseState(&x, &y);
                ev.x = static_cast<float>(x);
                ev.y = static_cast<float>(y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                ev.type = e.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                          : e.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                   : InputEventType::TouchMove;
                // Touches come in 0..1 of the window.
                const PixelSize window = _display ? _display->WindowSize() : PixelSize{1, 1};
                // A touch at 0.25 across a 1280 pixel window lands at 320. Without a display the
                // scale is 1 and the fractions pass through unchanged.
                ev.x = e.tfinger.x * static_cast<float>(window.width);
                ev.y = e.tfinger.y * static_cast<float>(window.height);
                ev.finger = e.tfinger.fingerId;
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device, which is a device index; for a removed one it is the
                // instance id. The two are not interchangeable.
                OpenController(e.cdevice.which);
                continue;
            case SDL_CONTROLLERDEVICEREMOVED:
                CloseController(e.cdevice.which);
                continue;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                ev.key = KeyOfButton(e.cbutton.button);
                if (ev.key == Key::None) continue;
                ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
                ev.fromController = true;
                break;
            default:
                continue;
        }
        out.push_back(std::move(ev));
    }
}

}  // namespace engine::platform
