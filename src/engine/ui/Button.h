#pragma once
// Button: a control that does something when clicked: the pointer goes
// down and up on it without dragging away. Content binds its onClick to
// actions; code adds listeners. A button that cannot be used ignores clicks.

#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& f);

    ActionList<> onClick;

    /// Clicks it from code (the D-pad's confirm); nothing when not interactable.
    void Click();

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
