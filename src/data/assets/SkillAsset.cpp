/*
 * Names the skill's fields for the engine and reads its two numbers through the current
 * DatabaseManager, so one must be available before Value or Delay is called. Nothing is cached:
 * each call asks the table again.
 */
#include "data/assets/SkillAsset.h"

#include <cmath>

#include "data/master/DatabaseManager.h"

void SkillAsset::Describe(engine::Fields<SkillAsset>& f) {
    f.Base<engine::Asset>().Name("SkillAsset");
    f.Add("_delayFloatAsset", &SkillAsset::_delayFloatAsset);
    f.Add("_valueFloatAsset", &SkillAsset::_valueFloatAsset);
    f.Add("_allowNullProjectile", &SkillAsset::_allowNullProjectile);
    f.Add("_stepValue", &SkillAsset::_stepValue);
    f.Add("_type", &SkillAsset::_type);
    f.Add("_skillRange", &SkillAsset::_skillRange);
    f.Add("_accuracy", &SkillAsset::_accuracy);
    f.Add("_preferredTarget", &SkillAsset::_preferredTarget);
    f.Add("_launchpadType", &SkillAsset::_launchpadType);
    f.Add("_projectile", &SkillAsset::_projectile);
    f.Add("_atkBeginEff", &SkillAsset::_atkBeginEff);
    f.Add("_skillEffect", &SkillAsset::_skillEffect);
}

DatabaseManager& SkillAsset::Database() { return DatabaseManager::Current(); }

// Truncation goes toward zero, not down: 12.9 gives 12 and -12.9 gives -12. Delay keeps its
// fraction.
int SkillAsset::Value() { return int(std::trunc(Database().GetBattleValue(_valueFloatAsset.Get(), false))); }

float SkillAsset::Delay() { return Database().GetBattleValue(_delayFloatAsset.Get(), false); }
