#pragma once
// TutorialGate: the one button wait of the whole game. While a message is
// awaited only the control that sends exactly that message may act, and
// accepting it ends the wait (running the stored callback inside the press,
// before the control's own action). With nothing awaited, or with no
// tutorial overlay in the game, every control acts. The overlay itself
// lives in the tutorial layer; it registers its object here when it wakes,
// and a destroyed overlay counts as none. Hiding the overlay does not open
// the gate.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Qirv::Tutorial {

class TutorialGate {
public:
    /// The gate: true lets the caller act, false means do nothing.
    static bool TriggerButtonTouch(std::string_view message);

    /// Awaits `message`; `callBack` runs when it is accepted. The further
    /// messages are kept for the steps that name them, the gate reads none.
    static void WaitForButtonTouch(std::string message, std::function<void()> callBack,
                                   std::vector<std::string> tolerateMessages = {});
    /// Awaits `message` and ends once it has been accepted, checking every 0.1 s.
    static engine::Routine WaitForButton(std::string message);

    /// The tutorial overlay's object (null to forget it). The first one set stays.
    static void SetOverlay(engine::Object* overlay);
    /// The live overlay's object, or null.
    static engine::Object* Overlay();

    static const std::string& WaitingMessage() { return _waitingMessage; }
    static const std::string& ButtonMessage() { return _buttonMessage; }
    static const std::vector<std::string>& TolerateMessages() { return _tolerateMessages; }
    /// Back to no wait and no overlay (a fresh game, tests).
    static void Reset();

private:
    static inline std::function<void()> _buttonTrigger;
    static inline std::string _waitingMessage;
    static inline std::vector<std::string> _tolerateMessages;
    static inline std::string _buttonMessage;
    static inline engine::Ref<engine::Object> _overlay;
};

}  // namespace Qirv::Tutorial
