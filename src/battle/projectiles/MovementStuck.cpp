/*
 * Follows the target's position only; its rotation is not taken over.
 */
#include "battle/projectiles/MovementStuck.h"

#include "engine/core/Transform.h"

void MovementStuck::Describe(engine::Fields<MovementStuck>& f) { f.Base<engine::Component>(); }

void MovementStuck::SetTarget(engine::Transform* target) {
    _target = target;
    // An object at (3, 1) with its target at (2, 1) keeps an offset of (1, 0).
    _offset = target ? GetTransform()->Position() - target->Position() : glm::vec3(0);
}

void MovementStuck::LateUpdate() {
    if (engine::Transform* t = _target.Get()) GetTransform()->SetPosition(t->Position() + _offset);
}
