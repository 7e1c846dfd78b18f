#pragma once
// SkillAsset: one skill's designer data. Its value and delay are named
// float values read from the battle value table; the rest says how the
// skill is aimed and what it launches.

#include "data/assets/AssetEnums.h"
#include "data/master/ValueAssets.h"
#include "engine/content/Template.h"
#include "engine/core/Asset.h"

class DatabaseManager;

class SkillAsset : public engine::Asset {
public:
    engine::Ref<FloatValueAsset> _delayFloatAsset;
    engine::Ref<FloatValueAsset> _valueFloatAsset;
    bool _allowNullProjectile = false;
    float _stepValue = 1.1f;
    SkillType _type = SkillType::Damage;
    SkillRange _skillRange = SkillRange::Melee;
    Accuracy _accuracy = Accuracy::Collision;
    PreferredTarget _preferredTarget = PreferredTarget::Ally;
    LaunchpadType _launchpadType = LaunchpadType::Front;
    engine::Ref<engine::Template> _projectile;
    engine::Ref<engine::Template> _atkBeginEff;
    engine::Ref<engine::Template> _skillEffect;

    /// The value at level 1, truncated; 0 when missing.
    int Value();
    /// Seconds before the skill may fire; 0 when missing.
    float Delay();
    DatabaseManager& Database();

    static void Describe(engine::Fields<SkillAsset>& f);
};
