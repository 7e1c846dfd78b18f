/*
 * Stores the fade and pointer settings of an interface subtree and answers whether an object may
 * be hit or used. Both queries walk from the object up through its parents and stop at the first
 * refusal, or at a group that shuts out those above it. A null object, or one with no enabled
 * group on its path, is allowed.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f.Base<Component>().Name("CanvasGroup");
    f.Add("alpha", &CanvasGroup::_alpha);
    f.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    f.Add("interactable", &CanvasGroup::_interactable);
    f.Add("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float a) {
    a = a < 0 ? 0 : a > 1 ? 1 : a;
    if (a == _alpha) return;
    _alpha = a;
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

bool CanvasGroup::AllowsRaycast(const Object* object) {
    for (const Object* o = object; o; o = o->Parent()) {
        CanvasGroup* g = o->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, including its ignoreParentGroups setting.
        if (!g || !g->Enabled()) continue;
        if (!g->_blocksRaycasts) return false;
        // Tested after the group's own flag, so a group that ignores its parents can still refuse
        // for itself.
        if (g->_ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::AllowsInteraction(const Object* object) {
    for (const Object* o = object; o; o = o->Parent()) {
        CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!g->_interactable) return false;
        if (g->_ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine
