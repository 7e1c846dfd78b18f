/*
 * Resolves an attribute's shared display format on demand, and finds a card's attribute list in
 * the same bundle cache that CardAsset uses. Format() loads through UpdateFormat() and keeps the
 * result; CanGrow() goes through Format(), so asking about growth can trigger the load.
 */
#include "data/assets/CardAttributes.h"

#include "data/assets/CardAsset.h"
#include "engine/content/Resources.h"

CardAttributeFormat* AttributeData::Format() {
    // A failed load leaves the reference null and is tried again on the next call. After a
    // success, a changed formatId takes effect only through an explicit UpdateFormat().
    if (!_format) UpdateFormat();
    return _format.Get();
}

void AttributeData::UpdateFormat() {
    _format = engine::Resources::Load<CardAttributeFormat>("AttributeFormat/" + formatId);
}

bool AttributeData::CanGrow() {
    CardAttributeFormat* f = Format();
    // A missing format counts as not growing, as does a rate of exactly 1.
    return f && f->grownRate > 1;
}

const std::vector<std::pair<std::string, std::string>>& AttributeData::AttributesList() {
    static const std::vector<std::pair<std::string, std::string>> list{
        {"Health", "AttributeFormat.Health"},
        {"Melee Attack", "AttributeFormat.MeleeAttack"},
        {"Ranged Attack", "AttributeFormat.RangedAttack"},
        {"Charge Attack", "AttributeFormat.ChargeAttack"},
        {"Attack Speed", "AttributeFormat.AttackSpeed"},
        {"Moving Speed", "AttributeFormat.MovingSpeed"},
        {"Character Size", "AttributeFormat.CharacterSize"},
        {"Skill Attack", "AttributeFormat.SkillAttack"},
        {"Skill Percent", "AttributeFormat.SkillPercent"},
        {"Shield", "AttributeFormat.Shield"},
        {"Gold", "AttributeFormat.IncreaseGold"},
        {"Caravan", "AttributeFormat.CaravanSpeed"},
        {"TroopDeploy", "AttributeFormat.TroopDeploy"}};
    return list;
}

CardAtributeAsset* CardAtributeAsset::Load(const std::string& cardId) {
    return CardAsset::Cache().Find<CardAtributeAsset>("Attribute." + cardId).Get();
}
