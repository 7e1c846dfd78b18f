/*
 * Turns the arrow keys into onUp and onDown events while the stepper is the manager's current
 * node. OnEnter queues it for the stack and shows its directions on the indicator, and OnReturn
 * reverses both. In between, OnKeyPressed hands each arrow to Pair, which relies on the directions
 * Validate settled on waking.
 */
#include "navigation/DpadNumericUpDown.h"

#include "navigation/DpadIndicator.h"
#include "navigation/DpadManager.h"

namespace DpadInput {

void DpadNumericUpDown::Describe(engine::Fields<DpadNumericUpDown>& f) {
    f.Base<DpadRectItem>();
    f.Add("mode", &DpadNumericUpDown::_mode);
    f.Add("forward", &DpadNumericUpDown::_forward);
    f.Add("autoEnter", &DpadNumericUpDown::_autoEnter);
    f.Add("onUp", &DpadNumericUpDown::onUp);
    f.Add("onDown", &DpadNumericUpDown::onDown);
    f.Add("onEnter", &DpadNumericUpDown::onEnter);
    f.Add("onReturn", &DpadNumericUpDown::onReturn);
    f.Add("onFocus", &DpadNumericUpDown::onFocus);
    f.Add("onDefocus", &DpadNumericUpDown::onDefocus);
    f.Add("onSelected", &DpadNumericUpDown::onSelected);
}

void DpadNumericUpDown::OnAwake() {
    DpadRectItem::OnAwake();
    Validate();
}

void DpadNumericUpDown::Validate() {
    // The order matters: a mode of None becomes Both first, and Both then clears any forward
    // direction. A forward direction survives only as the pair the mode leaves free, such as
    // Horizontal beside a Vertical mode.
    if (_mode == DirectionMode::None) _mode = DirectionMode::Both;
    if (_mode == DirectionMode::Both || _forward == DirectionMode::Both || _forward == _mode)
        _forward = DirectionMode::None;
}

void DpadNumericUpDown::OnFocus() {
    DpadRectItem::OnFocus();
    onFocus.Invoke();
}

void DpadNumericUpDown::OnDefocus() {
    DpadRectItem::OnDefocus();
    onDefocus.Invoke();
}

bool DpadNumericUpDown::OnEnter() {
    if (DpadManager* manager = DpadManager::Instance()) manager->AddNode(this);
    if (DpadIndicator* indicator = DpadManager::SceneIndicator()) indicator->SetSelectionMode(_mode);
    onEnter.Invoke();
    return true;
}

bool DpadNumericUpDown::OnReturn() {
    if (DpadIndicator* indicator = DpadManager::SceneIndicator()) indicator->SetSelectionMode(DirectionMode::None);
    if (DpadManager* manager = DpadManager::Instance()) manager->RemoveNode(this);
    onReturn.Invoke();
    return true;
}

// With mode Vertical and forward Horizontal, Up raises its event and is consumed, while Left goes
// to the node below. With forward None, Left stops here without an event.
int DpadNumericUpDown::Pair(DirectionMode pair, engine::ActionList<>& event) {
    if (_mode == pair || _mode == DirectionMode::Both) {
        event.Invoke();
        return kConsumed;
    }
    return _forward == pair ? kPassDown : kNotConsumed;
}

int DpadNumericUpDown::OnKeyPressed(DpadKey key) {
    switch (key) {
        case DpadKey::Up:
            return Pair(DirectionMode::Vertical, onUp);
        case DpadKey::Down:
            return Pair(DirectionMode::Vertical, onDown);
        case DpadKey::Right:
            // Right shares onUp and Left shares onDown, so in mode Both either pair steps the same
            // value.
            return Pair(DirectionMode::Horizontal, onUp);
        case DpadKey::Left:
            return Pair(DirectionMode::Horizontal, onDown);
        case DpadKey::Enter:
            // Selecting does not close the stepper; it stays on the stack until Return, or until
            // the node below consumes a forwarded arrow.
            onSelected.Invoke();
            return kConsumed;
        case DpadKey::Return:
            OnReturn();
            return kConsumed;
    }
    return kNotConsumed;
}

}  // namespace DpadInput
