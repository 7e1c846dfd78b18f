/*
 * Converts points and sizes between world space and an element's own coordinate frame, which is
 * its parent's local space. The first three conversions look for a canvas above the element and
 * fall back to a fixed answer without one; nothing is stored between calls.
 */
#include "navigation/DpadInputUtils.h"

#include "engine/core/Object.h"
#include "engine/render/Canvas.h"

namespace DpadInput {

namespace {
const engine::Canvas* CanvasOf(const engine::Transform* t) {
    return t ? t->GetComponentInParent<engine::Canvas>() : nullptr;
}
}  // namespace

glm::vec2 DpadInputUtils::WorldToSpace(const engine::Transform* space, glm::vec3 position) {
    if (!CanvasOf(space)) return {position.x, position.y};
    const engine::Transform* parent = space->Parent();
    if (!parent) return {position.x, position.y};
    glm::vec3 local = parent->InverseTransformPoint(position);
    return {local.x, local.y};
}

glm::vec3 DpadInputUtils::SpaceToWorld(const engine::Transform* space, glm::vec3 position) {
    if (!CanvasOf(space)) return glm::vec3(0);
    const engine::Transform* parent = space->Parent();
    glm::vec3 p{position.x, position.y, 0};
    return parent ? parent->TransformPoint(p) : p;
}

glm::vec2 DpadInputUtils::WorldToSpaceSize(const engine::Transform* space, glm::vec2 size) {
    const engine::Transform* parent = CanvasOf(space) ? space->Parent() : nullptr;
    // A zero scale stands for a missing canvas or parent, so those cases share the fallback below
    // with a collapsed parent and nothing divides by zero. At a parent scale of 0.01, a size of
    // (2, 1) becomes (200, 100).
    const glm::vec3 unit = parent ? parent->LossyScale() : glm::vec3(0);
    if (unit.x <= 0 || unit.y <= 0) return size * kReferencePixelsPerUnit;
    return {size.x / unit.x, size.y / unit.y};
}

glm::vec2 DpadInputUtils::GetCenterAnchoredPosition(const engine::Transform* source, const engine::Canvas* target) {
    if (!source || !target) return glm::vec2(0);
    glm::vec2 size = source->Size();
    glm::vec2 pivot = source->Pivot();
    glm::vec3 local = target->GetTransform()->InverseTransformPoint(source->Position());
    // The position is the pivot's, so this shifts it to the middle: a width of 200 with pivot 0
    // adds 100, with pivot 0.5 nothing.
    return {local.x + size.x * (0.5f - pivot.x), local.y + size.y * (0.5f - pivot.y)};
}

}  // namespace DpadInput
