#include "navigation/DpadItem_Button.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/tutorial/TriggerButton.h"
#include "navigation/DpadLayer.h"

namespace DpadInput {

void DpadItem_Button::Describe(engine::Fields<DpadItem_Button>& f) {
    f.Base<DpadRectItem>();
    f.Add("onFocused", &DpadItem_Button::onFocused);
    f.Add("followTaps", &DpadItem_Button::followTaps);
}

void DpadItem_Button::OnAwake() {
    DpadRectItem::OnAwake();
    _button = GetComponent<engine::Button>();
    if (!_button) {
        engine::log::Error("navigation", "Require button: {}", GetObject()->Name());
        return;
    }
    // Behind the tutorial's gate only a press it lets through counts: a
    // refused one does nothing, the focus included.
    if (auto* trigger = GetComponent<Qirv::Tutorial::TriggerButton>())
        trigger->OnButtonClicked.AddListener(this, [this] { FollowTap(); });
    else
        _button->onClick.AddListener(this, [this] { FollowTap(); });
}

void DpadItem_Button::FollowTap() {
    if (!followTaps) return;
    if (DpadLayer* layer = Layer()) layer->FocusTapped(this);
}

bool DpadItem_Button::OnEnter() {
    engine::Button* button = _button.Get();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

void DpadItem_Button::OnFocus() {
    DpadRectItem::OnFocus();
    onFocused.Invoke();
}

void DpadItem_SlideViewChild::Describe(engine::Fields<DpadItem_SlideViewChild>& f) { f.Base<DpadItem>(); }

void DpadItem_SlideViewChild::OnAwake() {
    DpadItem::OnAwake();
    const engine::TypeInfo* wanted = engine::FindType(kViewType);
    if (!wanted) return;
    for (auto& c : GetObject()->Components())
        if (const engine::TypeInfo* type = c->Type(); type && type->IsA(wanted)) {
            _view = c.get();
            return;
        }
}

bool DpadItem_SlideViewChild::OnEnter() {
    engine::Component* view = _view.Get();
    if (!view) return false;
    engine::ActionCall call;
    call.target = view->GetObject();
    call.component = kViewType;
    call.action = "DoSelect";
    std::string error;
    if (!call.Call(std::monostate{}, error)) {
        engine::log::Error("navigation", "{}: {}", GetObject()->Name(), error);
        return false;
    }
    return true;
}

void DpadItem_ToggleButton::Describe(engine::Fields<DpadItem_ToggleButton>& f) { f.Base<DpadRectItem>(); }

void DpadItem_ToggleButton::OnAwake() {
    DpadRectItem::OnAwake();
    _togglebutton = GetComponent<engine::Toggle>();
    if (!_togglebutton) engine::log::Error("navigation", "Require Toggle: {}", GetObject()->Name());
}

bool DpadItem_ToggleButton::OnEnter() {
    engine::Toggle* toggle = _togglebutton.Get();
    if (!toggle || !toggle->IsInteractable()) return false;
    // Enter does what a tap does: it flips the switch, unless the switch's
    // group keeps its one chosen tab on. Announcing the same value again
    // would leave a remote player no way to change it.
    toggle->Click();
    return true;
}

}  // namespace DpadInput
