/*
 * Finds which colliders overlap in a step and turns the difference from the previous step into
 * begin, update and end events. Step gathers the current contacts in each collider's NewCollided
 * list, then compares them with Collided, which still holds the last pass. Contacts are kept as
 * ids and resolved through Find, so one that has been removed meanwhile is skipped.
 */
#include "foundation/collision/CollisionManager.h"

#include <algorithm>

#include "foundation/collision/Collider.h"

namespace Qirv::Collision {

engine::Ref<CollisionManager> CollisionManager::_instance;

void CollisionManager::Describe(engine::Fields<CollisionManager>& f) { f.Base<engine::Component>(); }

void CollisionManager::Add(Collider* collider) {
    _colliders.push_back(collider);
    _colliderById[collider->Id()] = collider;
}

Collider* CollisionManager::Find(int id) const {
    auto it = _colliderById.find(id);
    return it == _colliderById.end() ? nullptr : it->second;
}

// Unregisters first, so Find no longer returns this collider while the end events run. The loop
// walks a copy of the ids, which stays valid if a callback changes the live list.
void CollisionManager::Remove(Collider* collider) {
    std::erase(_colliders, collider);
    _colliderById.erase(collider->Id());
    std::vector<int> contacts = collider->Collided();
    for (int id : contacts) {
        Collider* other = Find(id);
        if (!other) continue;
        collider->CollidedEnd(other);
        other->CollidedEnd(collider);
        auto& list = other->Collided();
        if (auto it = std::find(list.begin(), list.end(), collider->Id()); it != list.end()) list.erase(it);
    }
}

void CollisionManager::Step() {
    const size_t n = _colliders.size();
    // Disabled colliders are cleared too: they get no box below, so their list stays empty and
    // their old contacts end in this pass.
    for (size_t i = 0; i < n; ++i) _colliders[i]->NewCollided().clear();

    // Sort and sweep: every enabled collider with a circle gets the box
    // around its circles; boxes are swept along x, and only pairs of
    // different kinds whose boxes overlap take the exact circle test.
    _boxes.clear();
    for (size_t i = 0; i < n; ++i) {
        Collider* c = _colliders[i];
        if (!c->IsActiveAndEnabled()) continue;
        Box box{c, 0, 0, 0, 0};
        if (!c->Bounds(box.x0, box.y0, box.x1, box.y1)) continue;
        _boxes.push_back(box);
    }
    std::sort(_boxes.begin(), _boxes.end(), [](const Box& a, const Box& b) {
        if (a.x0 != b.x0) return a.x0 < b.x0;
        return a.collider->Id() < b.collider->Id();
    });
    _sweep.clear();
    // _sweep points into _boxes, which must not grow during this loop. A box ending at x = 2 is
    // dropped when the next starts at 3, but kept when it starts at 2.
    for (const Box& box : _boxes) {
        // Boxes left behind along x can touch nothing that follows.
        std::erase_if(_sweep, [&](const Box* open) { return open->x1 < box.x0; });
        for (const Box* open : _sweep) {
            Collider* a = open->collider;
            Collider* b = box.collider;
            if (a->Type() == b->Type() || open->y1 < box.y0 || box.y1 < open->y0) continue;
            if (!a->IsCollide(*b)) continue;
            a->NewCollided().push_back(b->Id());
            b->NewCollided().push_back(a->Id());
        }
        _sweep.push_back(&box);
    }
    // Contacts are raised in registration order, whose ids only grow.
    for (const Box& box : _boxes) {
        auto& list = box.collider->NewCollided();
        if (list.size() > 1) std::sort(list.begin(), list.end());
    }

    // The size is checked again on each turn because a handler may remove colliders and shorten
    // the list.
    for (size_t k = 0; k < n && k < _colliders.size(); ++k) {
        Collider* c = _colliders[k];
        _tmpCollidedNew.assign(c->NewCollided().begin(), c->NewCollided().end());
        _tmpCollided.assign(c->Collided().begin(), c->Collided().end());
        c->Collided().assign(_tmpCollidedNew.begin(), _tmpCollidedNew.end());
        for (int id : _tmpCollidedNew) {
            Collider* other = Find(id);
            if (!other) continue;
            // With old contacts 3, 5 and new ones 5, 8: 5 is updated, 8 begins, and 3, left over
            // in _tmpCollided, ends.
            if (auto it = std::find(_tmpCollided.begin(), _tmpCollided.end(), id); it != _tmpCollided.end()) {
                _tmpCollided.erase(it);
                c->Colliding(other);
            } else {
                c->CollidedBegin(other);
            }
        }
        for (int id : _tmpCollided)
            if (Collider* other = Find(id)) c->CollidedEnd(other);
    }
}

}  // namespace Qirv::Collision
