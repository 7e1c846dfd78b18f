#pragma once
// Bounding: one shape of a collider, on the collider's own object. Its
// centre follows the object every frame; a mirrored object (negative
// scale x) mirrors the shape's offset, so a unit's hit circle turns with it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Qirv::Collision {

class Bounding : public engine::Component {
public:
    enum class Type { Circle = 0 };

    static void Describe(engine::Fields<Bounding>& f);

    Type BoundingType() const { return _type; }
    glm::vec2 Center() const { return {_center.x, _center.y}; }
    bool Collided() const { return _collided; }
    void Collided(bool collided) { _collided = collided; }
    glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset) { _offset = offset; }

protected:
    void Awake() override { OnAwake(); }
    void Start() override;
    void Update() override;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    glm::vec2 _offset{0, 0};
    glm::vec3 _center{0, 0, 0};
    bool _collided = false;
    Type _type = Type::Circle;

private:
    void UpdateCenter();
};

}  // namespace Qirv::Collision
