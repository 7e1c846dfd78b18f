#pragma once
// Popup_ConfirmScout: asks whether to scout an opponent. The caller's
// callback hears the answer once: true on Confirm, false when the window
// closes any other way.

#include <functional>

#include "scenes/Popup.h"

class Popup_ConfirmScout : public Popup {
public:
    static void Describe(engine::Fields<Popup_ConfirmScout>& f);

    void Show(std::function<void(bool)> callback);
    void Confirm();
    void Close() override;

private:
    using Popup::Show;
    /// Hands the answer over once and forgets the callback.
    void Answer(bool result);

    std::function<void(bool)> resultcallback;
};
