#pragma once
// Events: the event types that units and what belongs to them raise (the
// unit itself, its health, the advisors and their AI). Each owner keeps its
// own event objects; the battle driver and the HUD add listeners. Raising
// an event calls its listeners at once, in the order they were added.
//
// Arguments that name a unit, advisor, projectile or buff are passed as
// pointers that are valid for the call only; keep a Ref to hold on to one.

#include "data/assets/AssetEnums.h"
#include "engine/core/Event.h"

class Buffstat;
class Projectile;
class SkillModel;

struct Events {
    Events() = delete;

    /// The unit entered its dying state (uid).
    using OnBeingDie = engine::Event<int>;
    /// The unit's death has finished, just before its object goes (uid).
    using OnCharacterDead = engine::Event<int>;
    /// Every request to change hit points, also one that changed nothing:
    /// (uid, team, old hp, new hp).
    using OnCharacterHpChanged = engine::Event<int, Team, int, int>;
    /// The unit's numeric shield was reduced: (uid, team, old, new).
    using OnCharacterShieldChanged = engine::Event<int, Team, int, int>;
    /// The unit started an attack (uid).
    using OnCharacterAttackBengin = engine::Event<int>;
    /// The unit is ready to walk back to its formation place (uid).
    using OnCharacterReadyReform = engine::Event<int>;
    /// A buff was added to the unit.
    using OnCharacterBuffstatAdded = engine::Event<Buffstat*>;
    /// An animator state was entered.
    using OnAnimStateEnter = engine::Event<>;
    /// An attack is being prepared with this skill.
    using OnPrepareAttack = engine::Event<const SkillModel&, int>;
    /// The unit or advisor launched a projectile.
    using OnProjectileCreated = engine::Event<Projectile*>;
    /// The advisor's turn counter changed: (turn count, turns per skill, animate).
    using OnAdvisorTurnChanged = engine::Event<int, int, bool>;
};
