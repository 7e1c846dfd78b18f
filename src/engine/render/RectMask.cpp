/*
 * Marks an object as a clipping rectangle; switching it on or off changes no mesh, so it reports a
 * visual change to the world, if there is one, to get a redraw.
 */
#include "engine/render/RectMask.h"

#include "engine/core/World.h"

namespace engine {

void RectMask::Describe(Fields<RectMask>& f) { f.Base<Component>().Name("RectMask"); }

bool RectMask::Contains(glm::vec2 worldPoint) const { return GetTransform()->WorldRect().Contains(worldPoint); }

void RectMask::OnEnable() {
    GetTransform()->SetIsRect(true);
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void RectMask::OnDisable() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

}  // namespace engine
