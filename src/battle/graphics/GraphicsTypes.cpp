/*
 * Registers the battle's graphics types with the engine in one call.
 */
#include "battle/BattleTypes.h"

#include "battle/graphics/AnimatorFX.h"
#include "battle/graphics/CharAnim.h"
#include "battle/graphics/ColorAnimation.h"
#include "battle/graphics/EffectBehaviours.h"
#include "battle/graphics/RandomValueAsset.h"
#include "battle/graphics/Tower_Handler.h"
#include "battle/graphics/TroopDistributor.h"
#include "engine/core/Fields.h"

// IsometricConverter has no entry although TroopDistributor uses it: it is a plain class without a
// Describe, reached through its shared instance and not as a field described to the engine.
void RegisterBattleGraphicsTypes() {
    engine::Register<AnimatorFX>();
    engine::Register<CharAnim>();
    engine::Register<AttackSMB>();
    engine::Register<SkillEffectSMB>();
    engine::Register<AdvisorEffect>();
    engine::Register<ColorAnimation>();
    engine::Register<ColorAnimationAsset>();
    engine::Register<CameraShader>();
    engine::Register<RandomValueAsset>();
    engine::Register<TroopDistributor>();
    engine::Register<Tower_Handler>();
}
