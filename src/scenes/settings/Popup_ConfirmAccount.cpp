/*
 * Shows an account's name and level and hands the player's yes or no to the callback given to
 * Show.
 */
#include "scenes/settings/Popup_ConfirmAccount.h"

void Popup_ConfirmAccount::Describe(engine::Fields<Popup_ConfirmAccount>& f) {
    f.Base<Popup>();
    f.Add("_txtContent", &Popup_ConfirmAccount::_txtContent);
    f.Action("OnYesClick", &Popup_ConfirmAccount::OnYesClick);
    f.Action("OnNoClick", &Popup_ConfirmAccount::OnNoClick);
}

void Popup_ConfirmAccount::Show(std::function<void(bool)> callback) {
    Popup::Show();
    _callback = std::move(callback);
}

void Popup_ConfirmAccount::SetContent(const std::string& displayName, int level) {
    // The order must match the phrase's three parameters: "Ann" at level 7 gives {"Ann", "7",
    // "Ann"}.
    if (_txtContent) _txtContent->SetParams({displayName, std::to_string(level), displayName});
}

void Popup_ConfirmAccount::Answer(bool yes) {
    // Closing first means the callback finds this pop-up already closed.
    Close();
    if (_callback) _callback(yes);
}

void Popup_ConfirmAccount::OnYesClick() { Answer(true); }
void Popup_ConfirmAccount::OnNoClick() { Answer(false); }
