#pragma once
// SkillModel: one skill of a unit in battle. Made from the skill's asset,
// whose id, aim and templates it copies; its damage and delay are grown
// to the unit's level by the growth rules. A unit finds its current skill
// again by the hash id of "<trigger>.<skill id>".

#include <cstdint>
#include <string>

#include "data/assets/AssetEnums.h"
#include "data/assets/SkillAsset.h"

class SkillModel {
public:
    SkillModel() = default;
    /// Copies the asset's id (its name), type, aim and templates.
    SkillModel(::SkillAsset* asset, AnimTrigger trigger);

    engine::Ref<::SkillAsset> _skillAsset;
    std::string _skillId;
    std::string _hashKey;
    int _hashId = 0;
    AnimTrigger _animTrigger = AnimTrigger::None;
    SkillType _type = SkillType::Damage;
    SkillRange _skillRange = SkillRange::Melee;
    Accuracy _accuracy = Accuracy::Collision;
    PreferredTarget _preferredTarget = PreferredTarget::Ally;
    LaunchpadType _launchpadType = LaunchpadType::Front;
    engine::Ref<engine::Template> _projectileRef;
    engine::Ref<engine::Template> _atkBeginEffRef;
    engine::Ref<engine::Template> _skillEffectRef;
    int _damage = 0;
    float _delay = 0;

    ::SkillAsset* SkillAsset() const { return _skillAsset.Get(); }
    ::SkillAsset* Asset() const { return _skillAsset.Get(); }
    /// "<trigger name>.<skill id>", also kept in _hashKey.
    std::string GenHashKey();
    /// A hash of GenHashKey that stays the same for the same text; kept in _hashId.
    int GenHashId();
};
