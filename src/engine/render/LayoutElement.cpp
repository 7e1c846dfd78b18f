/*
 * Stores an object's layout overrides, which LayoutSystem::Measure reads axis by axis and
 * LayoutGroup::LayoutChildren checks for ignoreLayout. Changing one through a setter marks a
 * visual change so the layout can run again.
 */
#include "engine/render/LayoutElement.h"

#include "engine/core/World.h"

namespace engine {
namespace {
void Touch() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
}  // namespace

void LayoutElement::Describe(Fields<LayoutElement>& f) {
    f.Base<Component>().Name("LayoutElement");
    f.Add("ignoreLayout", &LayoutElement::_ignoreLayout);
    f.Add("minWidth", &LayoutElement::_minWidth);
    f.Add("minHeight", &LayoutElement::_minHeight);
    f.Add("preferredWidth", &LayoutElement::_preferredWidth);
    f.Add("preferredHeight", &LayoutElement::_preferredHeight);
    f.Add("flexibleWidth", &LayoutElement::_flexibleWidth);
    f.Add("flexibleHeight", &LayoutElement::_flexibleHeight);
}

void LayoutElement::SetIgnoreLayout(bool on) {
    _ignoreLayout = on;
    Touch();
}
// Sets both axes together; pass a negative number for an axis that should keep its computed size,
// such as (200, -1) to fix the width alone.
void LayoutElement::SetPreferredSize(glm::vec2 s) {
    _preferredWidth = s.x, _preferredHeight = s.y;
    Touch();
}
void LayoutElement::SetFlexibleSize(glm::vec2 s) {
    _flexibleWidth = s.x, _flexibleHeight = s.y;
    Touch();
}

}  // namespace engine
