#pragma once
// Popup_Pause: the battle's pause window. Showing it stops the game's
// clock; resuming or retreating closes it, hands the choice to its caller
// and puts the clock back at the speed it found.

#include <functional>

#include "scenes/Popup.h"

class Popup_Pause : public Popup {
public:
    using Callback = std::function<void(bool retreat)>;
    static void Describe(engine::Fields<Popup_Pause>& f);

    void Show(Callback callback);
    void Close() override;
    void OnResumeClick();
    void OnRetreatClick();

    float SavedTimeScale() const { return _timeScale; }

private:
    using Popup::Show;

    float _timeScale = 1;
    Callback _callback;
    bool _retreat = false;
};
