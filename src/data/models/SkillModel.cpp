/*
 * Copies a skill asset's settings into the model and derives the hash id from trigger and skill
 * id. After a change to either, GenHashId must run again; it rebuilds the key itself.
 */
#include "data/models/SkillModel.h"

#include "data/master/ValueAssets.h"

SkillModel::SkillModel(::SkillAsset* asset, AnimTrigger trigger) : _skillAsset(asset), _animTrigger(trigger) {
    // Without an asset the defaults stay and _hashId remains 0.
    if (!asset) return;
    _skillId = DataAssetName(*asset);
    _type = asset->_type;
    _skillRange = asset->_skillRange;
    _accuracy = asset->_accuracy;
    _preferredTarget = asset->_preferredTarget;
    _launchpadType = asset->_launchpadType;
    _projectileRef = asset->_projectile;
    _atkBeginEffRef = asset->_atkBeginEff;
    _skillEffectRef = asset->_skillEffect;
    GenHashId();
}

std::string SkillModel::GenHashKey() {
    _hashKey = AnimTriggerName(_animTrigger) + "." + _skillId;
    return _hashKey;
}

int SkillModel::GenHashId() {
    // FNV-1a: the same text gives the same id on every run and platform.
    uint32_t h = 2166136261u;
    // Unsigned bytes keep the result independent of whether plain char is signed.
    for (unsigned char c : GenHashKey()) h = (h ^ c) * 16777619u;
    _hashId = int(h);
    return _hashId;
}
