/*
 * Infantry AI that gets no target while cavalry is the attacking class, and that kills its own
 * unit when OnAI_Attacked runs.
 */
#include "battle/ai/MinibombAI.h"

#include "battle/driver/Battle.h"
#include "battle/unit/Character.h"

void MinibombAI::Describe(engine::Fields<MinibombAI>& f) {
    f.Base<InfantryAI>();
    f.Name("MinibombAI");
}

Character* MinibombAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                       SkillModel* skillModel) {
    Battle* battle = _battle.Get();
    // With no battle the class test is skipped and the infantry search runs.
    if (battle && battle->AttackingClass() == CharClass::Cav) return nullptr;
    return InfantryAI::OnAI_FindTarget(targetChars, range, skillModel);
}

void MinibombAI::OnAI_Attacked(Projectile*) {
    // Each bomb goes off once.
    if (Character* unit = _character.Get()) unit->Die();
}
