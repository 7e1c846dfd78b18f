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
    for (size_t i = 0; i < n; ++i) _colliders[i]->NewCollided().clear();
    for (size_t i = 0; i + 1 < n; ++i) {
        Collider* a = _colliders[i];
        if (!a->IsActiveAndEnabled()) continue;
        for (size_t j = i + 1; j < n; ++j) {
            Collider* b = _colliders[j];
            if (!b->IsActiveAndEnabled() || a->Type() == b->Type() || !a->IsCollide(*b)) continue;
            a->NewCollided().push_back(b->Id());
            b->NewCollided().push_back(a->Id());
        }
    }
    for (size_t k = 0; k < n && k < _colliders.size(); ++k) {
        Collider* c = _colliders[k];
        _tmpCollidedNew.assign(c->NewCollided().begin(), c->NewCollided().end());
        _tmpCollided.assign(c->Collided().begin(), c->Collided().end());
        c->Collided().assign(_tmpCollidedNew.begin(), _tmpCollidedNew.end());
        for (int id : _tmpCollidedNew) {
            Collider* other = Find(id);
            if (!other) continue;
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
