/*
 * Captures what a unit aims at and answers questions about a locked unit. A Target's positions are
 * copies from the moment of aiming, while Aim() and TargetLocked read the unit as it is now.
 */
#include "battle/rules/Target.h"

#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "engine/core/Transform.h"

Target::Target(Character* target) : _info("FromCharacter"), _character(target) {
    // A null unit leaves id 0 and both points at the origin.
    if (!target) return;
    _id = target->Id();
    _charId = target->CharId();
    _aimPosition = target->AimPosition();
    _basePosition = target->GetTransform()->Position();
}

Target::Target(std::string charId, int targetId, glm::vec3 aimPosition, glm::vec3 basePosition)
    : _info("FromInfo"),
      _id(targetId),
      _charId(std::move(charId)),
      _aimPosition(aimPosition),
      _basePosition(basePosition) {}

engine::Transform* Target::Aim() const {
    Character* c = _character.Get();
    return c ? c->Aim() : nullptr;
}

TargetLocked::TargetLocked(Character* target, ::Accuracy accuracy) : _target(target), _accuracy(accuracy) {}

bool TargetLocked::Alive() const {
    Character* c = _target.Get();
    if (!c) return false;
    // A requested death counts already, although the unit enters the Die state in a later Update.
    bool dying = c->State() == HeroState::Die || c->NextState() == HeroState::Die;
    Health* health = c->GetHealth();
    return !dying && health && health->Hp() > 0;
}

// Needs a present unit, as does Position(): check HasTarget() first.
int TargetLocked::Id() const { return _target->Id(); }

glm::vec3 TargetLocked::Position() const { return _target->GetTransform()->Position(); }
