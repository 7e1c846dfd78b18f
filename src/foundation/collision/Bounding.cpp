/*
 * Recomputes the shape's centre from its object before each start or update hook, so subclasses
 * see the current place.
 */
#include "foundation/collision/Bounding.h"

#include "engine/core/Transform.h"

namespace Qirv::Collision {

void Bounding::Describe(engine::Fields<Bounding>& f) {
    f.Base<engine::Component>();
    f.Add("offset", &Bounding::_offset);
}

void Bounding::UpdateCenter() {
    engine::Transform* t = GetTransform();
    _center = t->Position();
    // An offset x of 0.5 under a scale x of -1 puts the centre 0.5 to the left; y ignores the
    // scale.
    _center.x += _offset.x * t->LocalScale().x;
    _center.y += _offset.y;
}

void Bounding::Start() {
    UpdateCenter();
    OnStart();
}

void Bounding::Update() {
    UpdateCenter();
    OnUpdate();
}

}  // namespace Qirv::Collision
