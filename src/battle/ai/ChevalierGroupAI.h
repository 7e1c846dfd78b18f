#pragma once
// ChevalierGroupAI: the group of a cavalry card. HorseArcherGroupAI adds the
// run and shoot: on its own turn every rider shoots while it rides in, the
// targets shared out near to far, a few sure hits each and the rest aimed to miss.

#include "battle/ai/GroupAI.h"

class Character;

class ChevalierGroupAI : public GroupAI {
public:
    using GroupAI::GroupAI;
};

class HorseArcherGroupAI : public ChevalierGroupAI {
public:
    using ChevalierGroupAI::ChevalierGroupAI;

    float OnSpecialSkill(int attackingGroupId) override;

private:
    void SpecialSKill_AttackTarget(CharacterAI* rider, Character* target, Accuracy accuracy);
};
