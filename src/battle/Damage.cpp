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

void Damage::Describe(engine::Fields<Damage>& f) {
    f.Add("skillType", &Damage::_skillType);
    f.Add("value", &Damage::_value);
    f.Add("owner", &Damage::_owner);
    f.Add("ownerId", &Damage::_ownerId);
    f.Add("ownerClass", &Damage::_ownerClass);
    f.Add("actor", &Damage::_actor);
    f.Add("actorId", &Damage::_actorId);
    f.Add("team", &Damage::_team);
}
