#pragma once
// ToggleGroup: makes its toggles exclusive, like tabs or radio buttons:
// turning one on turns the others off. With allowSwitchOff unset, the one
// that is on cannot be clicked off. Toggles join by naming the group.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& f);

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The first toggle that is on, or null.
    Toggle* ActiveToggle() const;

    // Used by Toggle.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    /// `t` went on: the others go off.
    void NotifyToggleOn(Toggle* t);

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
