/*
 * Keeps one wait in static strings and answers each press against it. WaitForButtonTouch and
 * WaitForButton set the awaited message, TriggerButtonTouch accepts or refuses a control's
 * message, and an accepted one is stored in _buttonMessage, which WaitForButton polls.
 */
#include "foundation/tutorial/TutorialGate.h"

namespace Qirv::Tutorial {

bool TutorialGate::TriggerButtonTouch(std::string_view message) {
    engine::Object* overlay = Overlay();
    if (!overlay || _waitingMessage.empty()) return true;
    if (message != _waitingMessage) return false;
    _buttonMessage = std::string(message);
    // Cleared before the callback runs, because clearing afterwards would wipe out a wait that the
    // callback has just started.
    _waitingMessage.clear();
    if (_buttonTrigger) {
        auto trigger = _buttonTrigger;  // the callback may start the next wait
        trigger();
    }
    return true;
}

void TutorialGate::WaitForButtonTouch(std::string message, std::function<void()> callBack,
                                      std::vector<std::string> tolerateMessages) {
    _waitingMessage = std::move(message);
    _buttonTrigger = std::move(callBack);
    _tolerateMessages = std::move(tolerateMessages);
}

engine::Routine TutorialGate::WaitForButton(std::string message) {
    _waitingMessage = message;
    while (_buttonMessage != message) co_await engine::WaitSeconds(0.1);
}

void TutorialGate::SetOverlay(engine::Object* overlay) {
    if (!overlay) {
        _overlay = {};
        return;
    }
    // An overlay that is being destroyed reads as null here, so a new one can take its place.
    if (!Overlay()) _overlay = engine::Ref<engine::Object>(overlay);
}

engine::Object* TutorialGate::Overlay() {
    engine::Object* o = _overlay.Get();
    return o && !o->IsDestroying() ? o : nullptr;
}

void TutorialGate::Reset() {
    _buttonTrigger = nullptr;
    _waitingMessage.clear();
    _tolerateMessages.clear();
    _buttonMessage.clear();
    _overlay = {};
}

}  // namespace Qirv::Tutorial
