/*
 * Carries out the clicks and steps of small scene-bound controls. ActiveToggle applies a set state
 * to an object or a component, and ValueSelection moves an index through its list and reports the
 * value it lands on. BubblePopupUI hides itself and passes on its character id. HintUI routes its
 * showing and hiding through ShowHint and HideHint, which keep its flag and its object in step.
 * The remaining types here mainly bind their fields for scenes to fill.
 */
#include "scenes/widgets/Controls.h"

#include "engine/core/Transform.h"
#include "scenes/widgets/TextDisplays.h"

void DescribeEnum(engine::EnumFields<ActiveToggle::Type>& e) {
    e("GameObject", ActiveToggle::Type::GameObject)("Component", ActiveToggle::Type::Component);
}
void DescribeEnum(engine::EnumFields<ActiveToggle::Action>& e) {
    e("Active", ActiveToggle::Action::Active)("Deactive", ActiveToggle::Action::Deactive);
}

void ActiveToggle::Describe(engine::Fields<ActiveToggle>& f) {
    f.Base<engine::Component>().Name("ActiveToggle");
    f.Add("type", &ActiveToggle::_type);
    f.Add("action", &ActiveToggle::_action);
    f.Add("targetObject", &ActiveToggle::_targetObject);
    f.Add("targetComponent", &ActiveToggle::_targetComponent);
    f.Action("OnTrigger", &ActiveToggle::OnTrigger);
}

void ActiveToggle::OnTrigger() {
    // The state is set, not flipped, so triggering again changes nothing more.
    bool state = _action == Action::Active;
    if (_type == Type::GameObject) {
        if (_targetObject) _targetObject->SetActive(state);
    } else if (_type == Type::Component) {
        // Behaviours and renderers switch; a placement cannot be switched off.
        if (_targetComponent && !dynamic_cast<engine::Transform*>(_targetComponent.Get()))
            _targetComponent->SetEnabled(state);
    }
}

void ValueSelection::Describe(engine::Fields<ValueSelection>& f) {
    f.Base<engine::Component>().Name("ValueSelection");
    f.Add("values", &ValueSelection::values);
    f.Add("goCircle", &ValueSelection::goCircle);
    f.Action("GoNext", &ValueSelection::GoNext);
    f.Action("GoBack", &ValueSelection::GoBack);
}

// Stores the index as given, even one outside the list, but reports only an index that has a
// value. A stored -1 therefore stays silent and makes the next GoNext land on 0.
void ValueSelection::SetCurIndex(int index) {
    _curIndex = index;
    if (OnIndexChanged && index >= 0 && size_t(index) < values.size()) OnIndexChanged(index, values[size_t(index)]);
}

// The first match wins when a value is listed twice. The listener is called even if that index was
// already current; an unknown value leaves the index alone and returns false.
bool ValueSelection::SetValue(const std::string& value) {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) {
            SetCurIndex(int(i));
            return true;
        }
    return false;
}

// With three values and the index at 2, a circle goes on to 0 and reports it; without one the
// index stays at 2 and the listener hears nothing.
void ValueSelection::GoNext() {
    if (values.empty()) return;
    int next = _curIndex + 1;
    if (next >= int(values.size())) {
        if (!goCircle) {
            // Sets the last index instead of merely returning, because SetCurIndex may have stored
            // one beyond the list.
            _curIndex = int(values.size()) - 1;
            return;
        }
        next = 0;
    }
    SetCurIndex(next);
}

void ValueSelection::GoBack() {
    if (values.empty()) return;
    int next = _curIndex - 1;
    if (next < 0) {
        if (!goCircle) {
            // Brings a negative stored index back to the first value, again without a report.
            _curIndex = 0;
            return;
        }
        next = int(values.size()) - 1;
    }
    SetCurIndex(next);
}

void GroupControl::Describe(engine::Fields<GroupControl>& f) {
    f.Base<engine::Component>().Name("GroupControl");
    f.Add("text", &GroupControl::_text);
    f.Action("OnAttackClick", &GroupControl::OnAttackClick);
}

void GroupControl::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void BubblePopupUI::Describe(engine::Fields<BubblePopupUI>& f) {
    f.Base<engine::Component>().Name("BubblePopupUI");
    f.Add("charId", &BubblePopupUI::_charId);
    f.Action("OnBuyClick", &BubblePopupUI::OnBuyClick);
}

void BubblePopupUI::OnBuyClick() {
    // Hidden before the listeners run, so a listener that shows the bubble again has the last
    // word.
    GetObject()->SetActive(false);
    _onBuyChar.Invoke(_charId);
}

void HintUI::Describe(engine::Fields<HintUI>& f) {
    f.Base<engine::Component>().Name("HintUI");
    f.Add("text", &HintUI::_text);
    f.Action("Show", &HintUI::Show);
    f.Action("Hide", &HintUI::Hide);
    f.Action("ShowHint", &HintUI::ShowHint);
    f.Action("HideHint", &HintUI::HideHint);
    f.Action("OnPopupClick", &HintUI::OnPopupClick);
    f.Action("OnHintClick", &HintUI::OnHintClick);
}

void HintUI::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void HintUI::Show() {
    if (!_showed) ShowHint();
}

void HintUI::Hide() {
    if (_showed) HideHint();
}

// Changes the flag and the object's active state together, as HideHint does. Show, Hide and
// OnHintClick go by the flag alone, so code that switches the object directly puts the two out of
// step.
void HintUI::ShowHint() {
    _showed = true;
    GetObject()->SetActive(true);
}

void HintUI::HideHint() {
    _showed = false;
    GetObject()->SetActive(false);
}

void HintUI::OnHintClick() {
    if (_showed)
        HideHint();
    else
        ShowHint();
}

void CharIconUI::Describe(engine::Fields<CharIconUI>& f) {
    f.Base<engine::Component>().Name("CharIconUI");
    f.Add("charId", &CharIconUI::_charId);
    f.Add("imgIcon", &CharIconUI::_imgIcon);
    f.Add("txtQuantity", &CharIconUI::_txtQuantity);
    f.Add("txtLevel", &CharIconUI::_txtLevel);
}

void ItemStarsUI::Describe(engine::Fields<ItemStarsUI>& f) {
    f.Base<engine::Component>().Name("ItemStarsUI");
    f.Add("starsUIs", &ItemStarsUI::_starsUIs);
}
