/*
 * Sends pointer clicks and code clicks through one check, so neither fires onClick while the
 * button is inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.Base<Selectable>().Name("Button");
    f.Add("onClick", &Button::onClick);
    f.Action("Click", &Button::Click);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
