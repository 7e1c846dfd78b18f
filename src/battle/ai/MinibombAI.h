#pragma once
// MinibombAI: a summoned bomb that walks at the enemy, attacks once and dies.
// It keeps still on cavalry turns.

#include "battle/ai/InfantryAI.h"

class MinibombAI : public InfantryAI {
public:
    static void Describe(engine::Fields<MinibombAI>& f);

protected:
    Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                               SkillModel* skillModel) override;
    void OnAI_Attacked(Projectile* projectile) override;
};
