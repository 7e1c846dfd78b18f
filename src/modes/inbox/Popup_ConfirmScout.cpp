/*
 * Turns the two ways out of the window into one yes-or-no call, both passing through Answer.
 */
#include "modes/inbox/Popup_ConfirmScout.h"

#include "engine/core/Fields.h"

void Popup_ConfirmScout::Describe(engine::Fields<Popup_ConfirmScout>& f) {
    f.Base<Popup>().Name("Popup_ConfirmScout");
    f.Action("Confirm", &Popup_ConfirmScout::Confirm);
}

void Popup_ConfirmScout::Show(std::function<void(bool)> callback) {
    Popup::Show();
    resultcallback = std::move(callback);
}

void Popup_ConfirmScout::Answer(bool result) {
    // Confirm closes the window too; the caller hears only the first answer.
    auto callback = std::move(resultcallback);
    // A moved-from std::function need not be empty, so it is cleared by hand.
    resultcallback = nullptr;
    if (callback) callback(result);
}

void Popup_ConfirmScout::Confirm() {
    // Must precede Close, whose Answer(false) then finds no callback.
    Answer(true);
    Close();
}

void Popup_ConfirmScout::Close() {
    Answer(false);
    Popup::Close();
}
