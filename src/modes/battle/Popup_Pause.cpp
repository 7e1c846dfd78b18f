/*
 * Freezes the game clock while the pause window is open and reports how it was left. Show saves
 * the running time scale and sets it to zero; both buttons end in Close, which reports the choice,
 * restores the scale and closes the base pop-up.
 */
#include "modes/battle/Popup_Pause.h"

#include "engine/core/Fields.h"
#include "foundation/time/TimeScale.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadManager.h"

void Popup_Pause::Describe(engine::Fields<Popup_Pause>& f) {
    f.Base<Popup>().Name("Popup_Pause");
    f.Action("OnResumeClick", &Popup_Pause::OnResumeClick);
    f.Action("OnRetreatClick", &Popup_Pause::OnRetreatClick);
}

void Popup_Pause::Show(Callback callback) {
    Popup::Show();
    _callback = std::move(callback);
    _timeScale = TimeScale::timeScale();
    TimeScale::timeScale(0);
}

void Popup_Pause::OnResumeClick() { Close(); }

void Popup_Pause::OnRetreatClick() {
    _retreat = true;
    Close();
}

// The callback is moved out and cleared before it is called, so a second Close, even one made from
// inside the callback, does not report the choice twice. The clock is still stopped while the
// callback runs, since the saved scale is put back afterwards.
void Popup_Pause::Close() {
    if (Callback callback = std::move(_callback)) {
        _callback = nullptr;
        callback(_retreat);
    }
    TimeScale::timeScale(_timeScale);
    // The focus frame would otherwise rest where the pop-up's button was.
    if (auto* dpad = DpadInput::DpadManager::Instance())
        if (auto* indicator = dpad->Indicator()) indicator->SetWorldPosition({1000, -476, 0});
    Popup::Close();
}
