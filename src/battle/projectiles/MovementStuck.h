#pragma once
// MovementStuck: keeps its object at a fixed offset from another object,
// taken when the target is set: a projectile that stays on its attacker
// moves with the attacker. Without a target (or once it is gone) the
// object stays where it is.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class MovementStuck : public engine::Component {
public:
    static void Describe(engine::Fields<MovementStuck>& f);

    void SetTarget(engine::Transform* target);

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    glm::vec3 _offset{0};
};
