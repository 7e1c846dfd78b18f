#pragma once
// Troop: the unit component of one soldier of a troop group. It adds
// nothing to Character; a troop's template carries it.

#include "battle/unit/Character.h"

class Troop : public Character {
public:
    static void Describe(engine::Fields<Troop>& f);
};
