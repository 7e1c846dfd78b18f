/*
 * Registers the unit, effect and animator-state types with the engine in one place, and describes
 * the two unit kinds that add no fields of their own. Each registered type's header has to be
 * included here, since Register takes the type as a template argument.
 */
#include "battle/BattleTypes.h"
#include "battle/unit/CharacterGraphics.h"
#include "battle/unit/Effect.h"
#include "battle/unit/EffectHooks.h"
#include "battle/unit/HPBar.h"
#include "battle/unit/Health.h"
#include "battle/unit/Hero.h"
#include "battle/unit/Impact.h"
#include "battle/unit/Lifetime.h"
#include "battle/unit/Movement.h"
#include "battle/unit/ProgressBar.h"
#include "battle/unit/RangeArea.h"
#include "battle/unit/Skill.h"
#include "battle/unit/StateBehaviours.h"
#include "battle/unit/Troop.h"
#include "engine/core/TypeInfo.h"

// Hero and Troop pass on Character's fields through Base; a field added to either class must also
// be added to its Describe to be known to the engine.
void Hero::Describe(engine::Fields<Hero>& f) { f.Base<Character>(); }
void Troop::Describe(engine::Fields<Troop>& f) { f.Base<Character>(); }

void RegisterUnitTypes() {
    engine::Register<Character>();
    engine::Register<Hero>();
    engine::Register<Troop>();
    engine::Register<CharacterGraphics>();
    engine::Register<Health>();
    engine::Register<ProgressBar>();
    engine::Register<HPBar>();
    engine::Register<Skill>();
    engine::Register<Movement>();
    engine::Register<RangeArea>();
    engine::Register<Effect>();
    engine::Register<EffectGraphic>();
    engine::Register<FxAnim>();
    engine::Register<Impact>();
    engine::Register<ImpactGraphic>();
    engine::Register<ImpactColor>();
    engine::Register<Impact_ShakeCamera>();
    engine::Register<Lifetime>();
    engine::Register<SFXAudio>();
    engine::Register<SkillEffect>();
    engine::Register<TroopAnim>();
    engine::Register<TrailGraph>();
    engine::Register<MENA_HideObj>();
    // The animators' state behaviours are registered in the same way as the components.
    engine::Register<IdleSMB>();
    engine::Register<RunSMB>();
    engine::Register<DieSMB>();
    engine::Register<AnimSMB>();
}
