/*
 * Asks a yes-or-no question and runs the caller's callback on yes; both buttons end in Close,
 * which also tells the OnClose listener.
 */
#include "scenes/loading/Popup_NewGame.h"

void Popup_NewGame::Describe(engine::Fields<Popup_NewGame>& f) {
    f.Base<Popup>();
    f.Add("_btnYes", &Popup_NewGame::_btnYes);
    f.Add("_btnNo", &Popup_NewGame::_btnNo);
}

void Popup_NewGame::ShowWithCallBack(std::function<void()> callback) {
    Show();
    _callback = std::move(callback);
}

void Popup_NewGame::OnStart() {
    Popup::OnStart();
    if (_btnYes)
        _btnYes->onClick.AddListener(this, [this] {
            // The callback runs while the pop-up is still open, so it comes before OnClose is
            // heard.
            if (_callback) _callback();
            Close();
        });
    if (_btnNo) _btnNo->onClick.AddListener(this, [this] { Close(); });
}

void Popup_NewGame::Close() {
    Popup::Close();
    if (OnClose) OnClose();
}
