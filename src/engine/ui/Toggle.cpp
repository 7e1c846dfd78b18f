/*
 * Holds an on/off state and keeps it in step with its graphic and its group. Changes pass through
 * Set, which stores the state first, then updates the graphic, the group and the listeners in that
 * order.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& f) {
    f.Base<Selectable>().Name("Toggle");
    f.Add("isOn", &Toggle::_isOn);
    f.Add("group", &Toggle::_group);
    f.Add("graphic", &Toggle::graphic);
    f.Add("onValueChanged", &Toggle::onValueChanged);
    f.Action("SetIsOn", &Toggle::SetIsOn);
    f.Action("Click", &Toggle::Click);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = _group.Get()) g->Register(this);
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Content may set several toggles of a group on; the first one wins.
    if (ToggleGroup* g = _group.Get(); g && _isOn) {
        Toggle* active = g->ActiveToggle();
        // Gives way without raising its own event.
        if (active && active != this) Set(false, false);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    _group = group;
    if (group) {
        group->Register(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* g = _group.Get();
    _isOn = on;
    ShowGraphic();
    // _isOn is already set here. The group answers by calling SetIsOn(false) on the others, which
    // skips this branch, so the calls do not loop back.
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = _group.Get();
    // Only a click is held to this rule; SetIsOn(false) still works, and the group itself relies
    // on it.
    if (_isOn && g && !g->allowSwitchOff) return;  // the group keeps one on
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) { Click(); }

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(_isOn);
}

}  // namespace engine
