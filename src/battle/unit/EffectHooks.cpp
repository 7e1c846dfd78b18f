/*
 * Gives effect templates small reactions to clip events and to their own start-up. SFXAudio and
 * SkillEffect act when a clip calls their registered action, one playing a sound and the other
 * destroying its object. TroopAnim and TrailGraph need no caller: each fetches its component in
 * Awake, then adjusts it in Start or in a delayed routine.
 */
#include "battle/unit/EffectHooks.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Object.h"
#include "engine/util/RandomSource.h"
#include "foundation/sound/SoundManager.h"

void SFXAudio::Describe(engine::Fields<SFXAudio>& f) {
    f.Base<engine::Component>();
    f.Add("sfx", &SFXAudio::_sfx);
    f.Action("OnSound", &SFXAudio::OnSound);
}

void SFXAudio::OnSound() { Qirv::Sound::SoundManager::SFX_Play(_sfx.Value()); }

void SkillEffect::Describe(engine::Fields<SkillEffect>& f) {
    f.Base<engine::Component>();
    f.Action("OnAnimStateExit", &SkillEffect::OnAnimStateExit);
}

void SkillEffect::Awake() {}

void SkillEffect::OnAnimStateExit() { engine::Object::Destroy(GetObject()); }

void TroopAnim::Describe(engine::Fields<TroopAnim>& f) { f.Base<engine::Component>(); }

void TroopAnim::Awake() { _animator = GetComponent<engine::Animator>(); }

void TroopAnim::Start() {
    engine::Animator* a = _animator.Get();
    if (!a) return;
    engine::AnimatorStateInfo next = a->GetNextStateInfo(0);
    // Before anything blends, the state about to play is the current one.
    engine::AnimatorStateInfo state = next.valid ? next : a->GetCurrentStateInfo(0);
    if (!state.valid) return;
    // A random start offset from 0 to 0.7 keeps soldiers that share a clip from moving in step.
    // The draw comes from the cosmetic random stream.
    float t = engine::RandomSource::Default().Cosmetic().Range(0.f, 0.7f);
    a->Play(state.name, 0, t);
}

void TrailGraph::Describe(engine::Fields<TrailGraph>& f) { f.Base<engine::Component>(); }

void TrailGraph::Awake() {
    _trailRender = GetComponent<engine::TrailRenderer>();
    if (!_trailRender.Get()) return;
    // A pooled or moved trail would draw a streak from where it was.
    _trailRender->SetEnabled(false);
    StartRoutine(SwitchOnLater());
}

engine::Routine TrailGraph::SwitchOnLater() {
    co_await engine::WaitSeconds(0.04);
    // The renderer is looked up again because it may have gone during the 0.04 s wait.
    if (auto* t = _trailRender.Get()) t->SetEnabled(true);
}

void MENA_HideObj::Describe(engine::Fields<MENA_HideObj>& f) { f.Base<engine::Component>(); }
