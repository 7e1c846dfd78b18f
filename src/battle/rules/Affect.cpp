#include "battle/rules/Affect.h"

#include "battle/unit/Character.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void Affect::Describe(engine::Fields<Affect>& f) {
    f.Base<engine::Component>();
    f.Add("turn", &Affect::_turn);
    f.Add("anchor", &Affect::_anchor);
    f.Add("affectData", &Affect::_affectData);
}

void Affect::Awake() {
    if (!_affectData) _affectData = std::make_shared<AffectData>();
    // A copy of a live affect starts with the original's record: take one of
    // its own, or the two would end each other's entries on their units.
    if (Affect* other = _affectData->GetAffect(); other && other != this)
        _affectData = std::make_shared<AffectData>(*_affectData);
    _affectData->SetAffect(this);
}

void Affect::SetDestroyingListener(std::function<void(AffectData*)> listener) {
    _onDestroying.Add(std::move(listener));
}

void Affect::SetDestroyingListener(const engine::Handle* owner, std::function<void(AffectData*)> listener) {
    _onDestroying.Add(owner, std::move(listener));
}

void Affect::SetOwnerId(int ownerId) { _affectData->SetOwnCharId(ownerId); }

Character* Affect::Target() const { return _target.Get(); }

void Affect::SetTarget(Character* target) {
    _target = engine::Ref<Character>(target);
    if (!target) return;
    _affectData->SetTargetCharId(target->Id());
    PlaceOn(target->GetObject(), target->GetRelativePosition(_anchor), target->Direction());
}

void Affect::PlaceOn(engine::Object* carrier, glm::vec3 point, FaceDirection facing) {
    engine::Object* self = GetObject();
    // Placed as a root first, so that its world placement is its own, then
    // handed to the carrier keeping it.
    self->SetParent(nullptr, true);
    engine::Transform* t = self->GetTransform();
    t->SetPosition({point.x, point.y, 0});
    t->SetLocalEuler({0, facing == FaceDirection::Right ? 180.0f : 0.0f, 0});
    if (carrier) self->SetParent(carrier, true);
}

void Affect::NotifyFinishTurn(int turn) {
    if (turn == _lastTurn) return;
    ++_tickTurn;
    _lastTurn = turn;
    if (_tickTurn >= _turn) DestroySelf();
}

void Affect::DestroySelf() {
    // A shield can be spent by a hit in the same frame its turns run out or
    // its caster dies: the end is announced once.
    if (_ending) return;
    _ending = true;
    _onDestroying.Invoke(_affectData.get());
    engine::Object::Destroy(GetObject());
}

void Affect::OnOwnerDead(int /*charId*/) { DestroySelf(); }
