#pragma once
// ProjectileAsset: the designer's settings of one kind of projectile: how
// many units it may hit and which, how it explodes (area, delay, repeats),
// what it shows and sounds, what it leaves on the units it hits (a status
// effect, damage over later turns, life stolen back), and what happens
// when a flight ends without a hit. Read, never written, by the battle.

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "battle/DamageOvertime.h"
#include "battle/rules/Buffstat.h"
#include "engine/content/Template.h"
#include "engine/core/Asset.h"

enum class AOEType { None = 0, Circle = 1, Rect = 2 };
inline void DescribeEnum(engine::EnumFields<AOEType>& e) {
    e("None", AOEType::None)("Circle", AOEType::Circle)("Rect", AOEType::Rect);
}
/// What the end of a flight without a hit does.
enum class FinishedAction { Destroy = 0, Explode = 1 };
inline void DescribeEnum(engine::EnumFields<FinishedAction>& e) {
    e("Destroy", FinishedAction::Destroy)("Explode", FinishedAction::Explode);
}

class ProjectileAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<ProjectileAsset>& f);

    uint32_t TargetAmount() const { return _targetAmount; }
    void SetTargetAmount(uint32_t amount) { _targetAmount = amount; }
    bool TargetLock() const { return _targetLock; }
    bool TargetDistinct() const { return _targetDistinct; }
    bool TargetFollowing() const { return _targetFollowing; }
    bool CollideMultiple() const { return _collideMultitimes; }
    AOEType ExplodeAOE_Type() const { return _explAOEType; }
    float ExplodeAOE_Radius() const { return _explAOERadius; }
    /// Half width and half height of the rectangle.
    glm::vec2 ExplodeAOE_RadiusXY() const { return _explAOERadXY; }
    float ExplodeDelay() const { return _explodeDelay; }
    float ExplodeTimes() const { return float(_explodeTimes); }
    float ExplodeInterval() const { return _explodeInterval; }
    float ImpactDelay() const { return _impactDelay; }
    const engine::Ref<engine::Template>& ImpactRef() const { return _impactRef; }
    const engine::Ref<engine::Template>& ImpactEffectRef() const { return _impactEffectRef; }
    const engine::Ref<engine::Template>& ShadowRef() const { return _shadowRef; }
    const engine::Ref<engine::Asset>& CreateSFX() const { return _createSFX; }
    const engine::Ref<engine::Asset>& DestroySFX() const { return _destroySFX; }
    bool UseAffect() const { return _useAffect; }
    const engine::Ref<engine::Template>& AffectRef() const { return _affectRef; }
    FinishedAction FinishAction() const { return _finishAction; }
    float DelayDestroy() const { return _delayDestroy; }
    bool StuckOnAttacker() const { return _stuckOnAttacker; }
    bool UseDamageOT() const { return _useDamageOT; }
    const std::shared_ptr<DamageOvertime>& GetDamageOvertime() const { return _damageOvertime; }
    bool UseBuffstat() const { return _useBuffstat; }
    const std::shared_ptr<Buffstat_Value>& GetBuffstat() const { return _buffstat; }
    bool UseStealing() const { return _useStealing; }
    float StealingPercent() const { return _stealingPercent; }

private:
    uint32_t _targetAmount = 1;
    bool _targetLock = false;
    bool _targetDistinct = true;
    bool _targetFollowing = false;
    bool _collideMultitimes = false;
    AOEType _explAOEType = AOEType::None;
    float _explAOERadius = 0;
    glm::vec2 _explAOERadXY{0, 0};
    float _explodeDelay = 0;
    uint32_t _explodeTimes = 1;
    float _explodeInterval = 0.1f;
    float _impactDelay = 0;
    engine::Ref<engine::Template> _impactRef;
    engine::Ref<engine::Template> _impactEffectRef;
    engine::Ref<engine::Template> _shadowRef;
    // Sound assets played at launch and at removal.
    engine::Ref<engine::Asset> _createSFX;
    engine::Ref<engine::Asset> _destroySFX;
    bool _useAffect = false;
    engine::Ref<engine::Template> _affectRef;
    FinishedAction _finishAction = FinishedAction::Destroy;
    float _delayDestroy = 0;
    bool _stuckOnAttacker = false;
    bool _useDamageOT = false;
    std::shared_ptr<DamageOvertime> _damageOvertime;
    bool _useBuffstat = false;
    std::shared_ptr<Buffstat_Value> _buffstat = std::make_shared<Buffstat_Value>();
    bool _useStealing = false;
    float _stealingPercent = 0;
};
