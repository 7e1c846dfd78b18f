/*
 * Lists the record's four plain fields for engine::Fields and stores the effect reference, which
 * stays out of that list.
 */
#include "battle/rules/AffectData.h"

#include "battle/rules/Affect.h"

void AffectData::Describe(engine::Fields<AffectData>& f) {
    f.Add("type", &AffectData::_type);
    f.Add("lifeType", &AffectData::_lifeType);
    f.Add("ownCharId", &AffectData::_ownCharId).Private();
    f.Add("targetCharId", &AffectData::_targetCharId).Private();
}

void AffectData::SetAffect(Affect* affect) { _affect = engine::Ref<Affect>(affect); }
