/*
 * Serves both the copy constructor and assignment, so a new field must be added here to be copied.
 */
#include "battle/Damage.h"

void Damage::CopyFrom(const Damage& other) {
    _skillType = other._skillType;
    _value = other._value;
    _owner = other._owner;
    _ownerId = other._ownerId;
    _ownerClass = other._ownerClass;
    _actor = other._actor;
    _actorId = other._actorId;
    _team = other._team;
}
