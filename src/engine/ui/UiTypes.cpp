/*
 * Registers the interface types and their event types with the content system, marking the
 * controls as rectangle components on the way.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/ContentHooks.h"
#include "engine/ui/ActionListContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterUiTypes() {
    // Later calls return at once, so the registrations below run a single time.
    static bool done = false;
    if (done) return;
    done = true;
    Register<EventSystem>();
    const TypeInfo* controls[] = {
        Register<Selectable>(), Register<Button>(),     Register<Toggle>(),   Register<ToggleGroup>(),
        Register<Slider>(),     Register<InputField>(), Register<Dropdown>(), Register<ScrollRect>(),
    };
    // EventSystem is registered apart from this list, so it does not get the rectangle mark.
    for (const TypeInfo* t : controls) ContentHooks::AddRectComponent(t);
    // The events controls raise, so that data assets and game components can hold them too.
    Register<ActionList<>>();
    // Each payload makes a separate type, so a new kind of payload needs its own line.
    Register<ActionList<bool>>();
    Register<ActionList<int>>();
    Register<ActionList<float>>();
    Register<ActionList<std::string>>();
    Register<ActionList<glm::vec2>>();
    RegisterActionListContent();
}

}  // namespace engine
