#pragma once
// DpadNumericUpDown: an item that, once entered, turns one or two arrow
// pairs into "up" and "down" (Up and Right count up, Down and Left count
// down) until Return. A pair the mode does not use is either ignored or,
// along the forward direction, handed to the layer below, which moves the
// focus away and so closes the stepper.

#include "engine/ui/ActionList.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

class DpadNumericUpDown : public DpadRectItem {
public:
    static void Describe(engine::Fields<DpadNumericUpDown>& f);

    bool IsAutoEnter() const override { return _autoEnter; }
    DirectionMode Mode() const { return _mode; }
    DirectionMode Forward() const { return _forward; }
    /// Makes the settings consistent: no keys at all means all four, and a
    /// pair cannot be both used and passed on.
    void Validate();

    void OnFocus() override;
    void OnDefocus() override;
    bool OnEnter() override;
    bool OnReturn() override;
    int OnKeyPressed(DpadKey key) override;

    engine::ActionList<> onUp, onDown, onEnter, onReturn, onFocus, onDefocus, onSelected;

protected:
    void OnAwake() override;

private:
    int Pair(DirectionMode pair, engine::ActionList<>& event);

    DirectionMode _mode = DirectionMode::Both;
    DirectionMode _forward = DirectionMode::None;
    bool _autoEnter = false;
};

}  // namespace DpadInput
