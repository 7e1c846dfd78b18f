#pragma once
// Popup_Language: the list of languages, one button each. A language the
// game ships becomes current at once (its phrases reload everywhere); one
// it does not ship says it is coming soon. When the pop-up opens, the
// current language heads the list; choosing another leaves the order and
// takes the remote's focus with it.

#include <vector>

#include "scenes/Popup.h"
#include "scenes/widgets/Buttons.h"

class Popup_Language : public Popup {
public:
    static void Describe(engine::Fields<Popup_Language>& f);

    static constexpr const char* kTemplate = "Popup/Popup_Language";
    static constexpr const char* kComingSoon = "common.coming_soon";

    /// Makes the pop-up from its template and shows it; null when the template is missing.
    static Popup_Language* Create();

    void OnButtonClicked(Button_Language* sender);
    /// Marks the current language's button; optionally moves it to the top.
    void Refresh(bool bringToTop);

    const std::vector<engine::Ref<Button_Language>>& Buttons() const { return buttons; }

protected:
    void OnStart() override;

private:
    std::vector<engine::Ref<Button_Language>> buttons;
};
