#pragma once
// CollisionManager: one per scene that uses colliders; it must exist before
// the first collider wakes. Each fixed step it finds every pair of enabled
// colliders of different kinds whose circles overlap (sweeping their bounds
// along x, so only near pairs take the exact test) and has each collider
// raise its begin, update and end events, collider by collider in
// registration order.

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace Qirv::Collision {

class Collider;

class CollisionManager : public engine::Component {
public:
    static void Describe(engine::Fields<CollisionManager>& f);

    /// The manager created last, or null.
    static CollisionManager* Instance() { return _instance.Get(); }

    void Add(Collider* collider);
    /// Drops `collider` and ends its contacts at once, its own side first.
    void Remove(Collider* collider);
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    /// One contact pass; the engine runs it every fixed step.
    void Step();

protected:
    void Awake() override { _instance = this; }
    void FixedUpdate() override { Step(); }

private:
    Collider* Find(int id) const;

    static engine::Ref<CollisionManager> _instance;
    std::vector<Collider*> _colliders;
    std::unordered_map<int, Collider*> _colliderById;
    struct Box {
        Collider* collider;
        float x0, y0, x1, y1;
    };
    std::vector<Box> _boxes;
    std::vector<const Box*> _sweep;
    std::vector<int> _tmpCollidedNew;
    std::vector<int> _tmpCollided;
};

}  // namespace Qirv::Collision
