/*
 * Measures what an object wants and walks the tree to lay it out. Measure asks a layout group
 * first, falls back to graphics, and lets a LayoutElement override the result; Run applies fitters
 * and groups to an object before going down to its children.
 */
#include "engine/render/LayoutSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ContentSizeFitter.h"
#include "engine/render/Graphic.h"
#include "engine/render/LayoutElement.h"

namespace engine::LayoutSystem {

// The first enabled group decides alone; graphics count only when there is none, and the largest
// preferred size on each axis wins.
LayoutSizes Measure(const Object& object) {
    LayoutSizes out;
    bool grouped = false;
    for (auto& c : object.Components()) {
        if (!c->Enabled()) continue;
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) {
            out = g->Measure();
            grouped = true;
            break;
        }
    }
    if (!grouped)
        for (auto& c : object.Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) {
                out.preferred = glm::max(out.preferred, g->PreferredSize());
            }
    if (LayoutElement* e = object.GetComponent<LayoutElement>(); e && e->Enabled()) {
        // Overrides go axis by axis: a preferred (200, -1) over a measured (120, 40) gives (200,
        // 40). Zero counts as a real override.
        for (int axis = 0; axis < 2; ++axis) {
            if (e->MinSize()[axis] >= 0) out.min[axis] = e->MinSize()[axis];
            if (e->PreferredSize()[axis] >= 0) out.preferred[axis] = e->PreferredSize()[axis];
            if (e->FlexibleSize()[axis] >= 0) out.flexible[axis] = e->FlexibleSize()[axis];
        }
    }
    return out;
}

// An inactive object ends the walk for its whole subtree.
void Run(Object& root) {
    if (!root.ActiveInHierarchy()) return;
    for (auto& c : root.Components()) {
        if (!c->Enabled()) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get())) Guarded("layout", [&] { f->Fit(); });
    }
    // Groups need a loop of their own after the fitters, whatever the component order, so that
    // they arrange inside the fitted rectangle.
    for (auto& c : root.Components()) {
        if (!c->Enabled()) continue;
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) Guarded("layout", [&] { g->Arrange(); });
    }
    for (size_t i = 0; i < root.ChildCount(); ++i) Run(*root.Child(i));
}

}  // namespace engine::LayoutSystem
