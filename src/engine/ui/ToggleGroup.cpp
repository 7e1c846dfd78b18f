/*
 * Keeps the list of joined toggles and, when one goes on, switches off the others through their
 * own SetIsOn, so their listeners hear of it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Describe(Fields<ToggleGroup>& f) {
    f.Base<Component>().Name("ToggleGroup");
    f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(t)) == _toggles.end()) _toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(_toggles, Ref<Toggle>(t)); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy: listeners run during SetIsOn and may register or unregister toggles, which
    // would invalidate iterators into _toggles.
    for (auto& r : std::vector<Ref<Toggle>>(_toggles))
        if (Toggle* t = r.Get(); t && t != on && t->IsOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : _toggles)
        if (Toggle* t = r.Get(); t && t->IsOn() && t->IsActiveAndEnabled()) return t;
    return nullptr;
}

}  // namespace engine
