#include "foundation/collision/Collider.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/collision/BoundingCircle.h"
#include "foundation/collision/CollisionManager.h"

namespace Qirv::Collision {

int Collider::_sId = 0;

void DescribeEnum(engine::EnumFields<BoundingType>& e) {
    e("Character", BoundingType::Character)("Projectile", BoundingType::Projectile)("Defensive",
                                                                                    BoundingType::Defensive);
}

void Collider::Describe(engine::Fields<Collider>& f) {
    f.Base<engine::Component>();
    f.Add("type", &Collider::_type);
}

void Collider::LogColliding() { engine::log::Info("collision", "colliding.."); }

void Collider::Awake() {
    CollisionManager* manager = CollisionManager::Instance();
    if (!manager) throw std::runtime_error("a collider needs the scene's CollisionManager");
    _id = ++_sId;
    manager->Add(this);
    GatherBoundings();
}

// Shapes added after the collider woke (in code rather than content) count too.
void Collider::Start() { GatherBoundings(); }

void Collider::GatherBoundings() {
    _boundings.clear();
    GetObject()->GetComponents(_boundings);
}

void Collider::OnDestroy() {
    if (CollisionManager* manager = CollisionManager::Instance()) manager->Remove(this);
}

bool Collider::IsCollide(const Collider& other) const {
    for (const Bounding* p : _boundings) {
        auto* a = dynamic_cast<const BoundingCircle*>(p);
        if (!a || a->BoundingType() != Bounding::Type::Circle) continue;
        for (const Bounding* q : other._boundings) {
            auto* b = dynamic_cast<const BoundingCircle*>(q);
            if (!b || b->BoundingType() != Bounding::Type::Circle) continue;
            glm::vec2 d = a->Center() - b->Center();
            float r = a->Radius() + b->Radius();
            if (d.x * d.x + d.y * d.y < r * r) return true;
        }
    }
    return false;
}

void Collider::MarkShapes() {
    bool any = !_collidedIds.empty();
    for (Bounding* b : _boundings) b->Collided(any);
}

void Collider::CollidedBegin(Collider* other) {
    MarkShapes();
    _onCollidedBegin.Invoke(other);
}

void Collider::Colliding(Collider* other) { _onCollidedUpdate.Invoke(other); }

void Collider::CollidedEnd(Collider* other) {
    MarkShapes();
    _onCollidedEnd.Invoke(other);
}

}  // namespace Qirv::Collision
