#include "foundation/tutorial/TriggerButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/tutorial/TutorialGate.h"
#include "foundation/ui/GameCanvas.h"

namespace Qirv::Tutorial {

void TriggerButton::Describe(engine::Fields<TriggerButton>& f) {
    f.Base<engine::Component>().Name("TriggerButton");
    f.Add("overrideMessage", &TriggerButton::overrideMessage);
    f.Add("OnButtonClicked", &TriggerButton::OnButtonClicked);
    f.Action("CheckClick", &TriggerButton::CheckClick);
}

void TriggerButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The open tip closes before the button acts, so that a button whose
    // action opens a tip keeps it open.
    button->onClick.AddListener(this, [this] { TurnoffInfo(); });
    button->onClick.AddListener(this, [this] { CheckClick(); });
}

void TriggerButton::CheckClick() {
    const std::string& message = overrideMessage.empty() ? Name() : overrideMessage;
    if (TutorialGate::TriggerButtonTouch(message)) OnButtonClicked.Invoke();
}

void TriggerButton::TurnoffInfo() {
    if (auto* canvas = Qirv::UI::GameCanvas::Default()) canvas->HideAllInfo();
}

}  // namespace Qirv::Tutorial
