/*
 * Looks up the graphic's animator on waking and triggers its "Stop" animation when removal is
 * requested.
 */
#include "battle/projectiles/Proj_Meteor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void Proj_Meteor::Describe(engine::Fields<Proj_Meteor>& f) { f.Base<Projectile>(); }

void Proj_Meteor::OnAwake() {
    if (engine::Transform* g = _graphic.Get())
        _animator = g->GetObject()->GetComponentInChildren<engine::Animator>(true);
}

void Proj_Meteor::DestroyProjectile() {
    // The base call only schedules the removal, so the animator is still there for the trigger.
    Projectile::DestroyProjectile();
    if (engine::Animator* a = _animator.Get()) a->SetTrigger("Stop");
}
