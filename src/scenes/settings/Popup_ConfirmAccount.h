#pragma once
// Popup_ConfirmAccount: asks whether to take over a found account, named
// with its level. Yes and no close the pop-up and then answer the caller
// with true or false. No flow of the game opens it.

#include <functional>
#include <string>

#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"

class Popup_ConfirmAccount : public Popup {
public:
    static void Describe(engine::Fields<Popup_ConfirmAccount>& f);

    void Show(std::function<void(bool)> callback);
    /// The content names the account, its level, and the account again.
    void SetContent(const std::string& displayName, int level);
    void OnYesClick();
    void OnNoClick();

    Qirv::Localization::LocalBehaviour* Content() const { return _txtContent.Get(); }

private:
    void Answer(bool yes);

    engine::Ref<Qirv::Localization::LocalBehaviour> _txtContent;
    std::function<void(bool)> _callback;
};
