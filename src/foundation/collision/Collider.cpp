/*
 * Gathers an object's circles, tests them against another collider's and passes contact events to
 * listeners. Awake registers with the CollisionManager, which must exist by then, and OnDestroy
 * takes the collider off again. Bounds gives a cheap box for ruling pairs out, while IsCollide is
 * the exact test. The contact id lists are filled from outside; here they only decide whether the
 * shapes are marked as collided.
 */
#include "foundation/collision/Collider.h"

#include <algorithm>
#include <cmath>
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
    // Counting starts at 1, so id 0 means a collider that has not woken. The id is set before the
    // manager receives the collider.
    _id = ++_sId;
    manager->Add(this);
    GatherBoundings();
}

// Shapes added after the collider woke (in code rather than content) count too.
void Collider::Start() { GatherBoundings(); }

void Collider::GatherBoundings() {
    // Awake and Start both come through here, so the lists are rebuilt; without clearing, each
    // circle would be listed twice.
    _boundings.clear();
    GetObject()->GetComponents(_boundings);
    _circles.clear();
    for (const Bounding* b : _boundings)
        if (auto* circle = dynamic_cast<const BoundingCircle*>(b)) _circles.push_back(circle);
}

void Collider::OnDestroy() {
    // The manager may already be gone, in which case there is nothing to leave.
    if (CollisionManager* manager = CollisionManager::Instance()) manager->Remove(this);
}

bool Collider::IsCollide(const Collider& other) const {
    for (const BoundingCircle* a : _circles) {
        if (a->BoundingType() != Bounding::Type::Circle) continue;
        for (const BoundingCircle* b : other._circles) {
            if (b->BoundingType() != Bounding::Type::Circle) continue;
            glm::vec2 d = a->Center() - b->Center();
            float r = a->Radius() + b->Radius();
            // Squares are compared to avoid a square root. Radii 1 and 0.5 give 2.25: centres 1
            // apart on both axes give 2 and overlap, while circles that just touch do not.
            if (d.x * d.x + d.y * d.y < r * r) return true;
        }
    }
    return false;
}

// The outputs are written only when a usable circle is found. One circle of radius 1 at the origin
// gives a box from about -1.0011 to 1.0011 on both axes.
bool Collider::Bounds(float& x0, float& y0, float& x1, float& y1) const {
    bool any = false;
    for (const BoundingCircle* c : _circles) {
        if (c->BoundingType() != Bounding::Type::Circle) continue;
        glm::vec2 p = c->Center();
        // A shape at no finite place, or of no size, touches nothing.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::isnan(c->Radius())) continue;
        // A margin for rounding: the exact test decides, the box only rules out.
        float r = std::abs(c->Radius()) * 1.001f + 1e-4f;
        // The first usable circle sets the box outright, so the caller's initial values never
        // enter the min and max below.
        if (!any) {
            x0 = p.x - r, y0 = p.y - r, x1 = p.x + r, y1 = p.y + r;
            any = true;
            continue;
        }
        x0 = std::min(x0, p.x - r), y0 = std::min(y0, p.y - r);
        x1 = std::max(x1, p.x + r), y1 = std::max(y1, p.y + r);
    }
    return any;
}

void Collider::MarkShapes() {
    // Shapes stay marked while any contact remains, so ending one of two keeps the mark. The id
    // list must therefore be updated before CollidedBegin or CollidedEnd is called.
    bool any = !_collidedIds.empty();
    for (Bounding* b : _boundings) b->Collided(any);
}

void Collider::CollidedBegin(Collider* other) {
    // Marking comes before the event, so listeners that read a shape's Collided see the new state.
    MarkShapes();
    _onCollidedBegin.Invoke(other);
}

void Collider::Colliding(Collider* other) { _onCollidedUpdate.Invoke(other); }

void Collider::CollidedEnd(Collider* other) {
    MarkShapes();
    _onCollidedEnd.Invoke(other);
}

}  // namespace Qirv::Collision
