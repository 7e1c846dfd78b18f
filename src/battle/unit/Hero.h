#pragma once
// Hero: the unit component of a general. It adds nothing to Character; a
// general's template carries it so that the general can be told apart.

#include "battle/unit/Character.h"

class Hero : public Character {
public:
    static void Describe(engine::Fields<Hero>& f);
};
