#pragma once
// Collider: a set of circles on one object that reports contacts with
// colliders of other kinds. The scene's CollisionManager tests every pair
// each fixed step; the collider then raises begin once when a contact is
// found, update in each later step it lasts, and end when it is gone (also
// when either side is disabled or destroyed). Projectiles listen for begin.
//
//   collider->AddCollideBegin(this, &Arrow::OnHit);   // void OnHit(Collider*)

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/collision/BoundingType.h"

namespace Qirv::Collision {

class Bounding;
class BoundingCircle;

class Collider : public engine::Component {
public:
    using ContactEvent = engine::Event<Collider*>;

    static void Describe(engine::Fields<Collider>& f);

    int Id() const { return _id; }
    BoundingType Type() const { return _type; }
    void SetType(BoundingType type) { _type = type; }
    const std::vector<Bounding*>& Boundings() const { return _boundings; }

    std::vector<int>& NewCollided() { return _newCollidedIds; }
    void NewCollided(std::vector<int> ids) { _newCollidedIds = std::move(ids); }
    std::vector<int>& Collided() { return _collidedIds; }
    void Collided(std::vector<int> ids) { _collidedIds = std::move(ids); }

    /// True when a circle of this collider overlaps a circle of `other`.
    bool IsCollide(const Collider& other) const;
    /// The box around this collider's circles (a little larger, never
    /// smaller); false when it has none.
    bool Bounds(float& x0, float& y0, float& x1, float& y1) const;

    /// Listeners take the other collider; the arguments are those of engine::Event::Add.
    template <class... A>
    void AddCollideBegin(A&&... a) {
        _onCollidedBegin.Add(std::forward<A>(a)...);
    }
    template <class... A>
    void AddCollideUpdate(A&&... a) {
        LogColliding();
        _onCollidedUpdate.Add(std::forward<A>(a)...);
    }
    template <class... A>
    void AddCollideEnd(A&&... a) {
        _onCollidedEnd.Add(std::forward<A>(a)...);
    }

    void CollidedBegin(Collider* other);
    void Colliding(Collider* other);
    void CollidedEnd(Collider* other);

    /// The id the next collider of the run will get, less one.
    static int LastId() { return _sId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void LogColliding();
    void GatherBoundings();
    void MarkShapes();

    ContactEvent _onCollidedBegin, _onCollidedUpdate, _onCollidedEnd;
    BoundingType _type = BoundingType::Character;
    static int _sId;
    int _id = 0;
    std::vector<Bounding*> _boundings;
    std::vector<const BoundingCircle*> _circles;  // the boundings that are circles
    std::vector<int> _collidedIds;
    std::vector<int> _newCollidedIds;
};

}  // namespace Qirv::Collision
