/*
 * Resizes an object's rectangle to the sizes LayoutSystem measures for it. Fit() handles width and
 * then height, applying the first before measuring for the second. The setters and OnEnable() do
 * not resize anything themselves; they mark a visual change on the current world.
 */
#include "engine/render/ContentSizeFitter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LayoutSystem.h"

namespace engine {

void DescribeEnum(EnumFields<FitMode>& e) {
    e("Unconstrained", FitMode::Unconstrained)("MinSize", FitMode::MinSize)("PreferredSize", FitMode::PreferredSize);
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& f) {
    f.Base<Component>().Name("ContentSizeFitter");
    f.Add("horizontalFit", &ContentSizeFitter::_horizontal);
    f.Add("verticalFit", &ContentSizeFitter::_vertical);
    f.Add("atLeastParent", &ContentSizeFitter::_atLeastParent);
}

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void ContentSizeFitter::SetAtLeastParent(bool on) {
    _atLeastParent = on;
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void ContentSizeFitter::OnEnable() {
    GetTransform()->SetIsRect(true);
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void ContentSizeFitter::Fit() {
    if (_horizontal == FitMode::Unconstrained && _vertical == FitMode::Unconstrained) return;
    Transform* t = GetTransform();
    glm::vec2 size = t->Size();
    // Stays null when the option is off or the transform has no parent, which skips the lower
    // bound on both axes.
    const Transform* parent = _atLeastParent ? t->Parent() : nullptr;
    // Width first: a wrapped text's height depends on it.
    if (_horizontal != FitMode::Unconstrained) {
        LayoutSizes s = LayoutSystem::Measure(*GetObject());
        size.x = _horizontal == FitMode::MinSize ? s.min.x : s.preferred.x;
        // With a parent 900 wide, a preferred width of 600 becomes 900, while 1200 stays 1200.
        if (parent) size.x = std::max(size.x, parent->Size().x);
        // An unchanged size is not written again, so a settled layout causes no further resize.
        if (size != t->Size()) t->SetSize(size);
    }
    if (_vertical != FitMode::Unconstrained) {
        // Measured afresh because the sizes taken above may predate the new width.
        LayoutSizes s = LayoutSystem::Measure(*GetObject());
        size.y = _vertical == FitMode::MinSize ? s.min.y : s.preferred.y;
        if (parent) size.y = std::max(size.y, parent->Size().y);
        if (size != t->Size()) t->SetSize(size);
    }
}

}  // namespace engine
