/*
 * Drives a unit's animator: each request becomes a trigger or float set by its id, and a missing
 * animator makes it do nothing. In the other direction, the idle state's behaviour and the actions
 * registered in Describe pass idle entry, attack and death moments on to listeners. Random
 * offsets, drawn from the cosmetic random source, keep units from animating in step.
 */
#include "battle/graphics/CharAnim.h"

#include "battle/driver/Battle.h"
#include "battle/graphics/AnimTriggers.h"
#include "battle/unit/StateBehaviours.h"
#include "data/catalogue/Configs.h"
#include "data/rules/TweenReplay.h"
#include "engine/core/Object.h"
#include "engine/util/RandomSource.h"
#include "foundation/sound/SoundManager.h"

void CharAnim::Describe(engine::Fields<CharAnim>& f) {
    f.Base<engine::Component>();
    f.Add("dieSprite", &CharAnim::dieSprite);
    f.Add("shieldSprite", &CharAnim::shieldSprite);
    f.Add("runAudio", &CharAnim::_runAudio);
    f.Add("moveFx", &CharAnim::_moveFx);
    f.Action("OnAnim_Attack_Fire", &CharAnim::OnAnim_Attack_Fire);
    f.Action("OnAnim_Die_Finish", &CharAnim::OnAnim_Die_Finish);
    f.Action("OnFX_Move", &CharAnim::OnFX_Move);
    f.Action("PlayEffectFadeOut", &CharAnim::PlayEffectFadeOut);
    f.Action("PlayEffectFadeIn", &CharAnim::PlayEffectFadeIn);
    f.Action("PlayTween", &CharAnim::PlayTween);
}

void CharAnim::Awake() {
    _animator = GetComponent<engine::Animator>();
    // The behaviour is looked up once, here; without an animator or an idle behaviour,
    // _onIdleEnter is not invoked from this path.
    if (engine::Animator* a = _animator.Get())
        if (IdleSMB* idle = a->GetBehaviour<IdleSMB>()) idle->AddListener(this, [this] { _onIdleEnter.Invoke(); });
}

void CharAnim::Start() {
    _battle = Battle::Instance();
    if (Configs::USE_RANDOM_VAR) RandomPlayOffset();
}

// Clears requests that are still pending, so that an older one cannot take effect after the
// trigger the caller sets next.
void CharAnim::ResetAllTrigger() {
    engine::Animator* a = _animator.Get();
    if (!a) return;
    for (int id : {AnimTriggers::IdIdle(), AnimTriggers::IdRun(), AnimTriggers::IdAttack1(), AnimTriggers::IdAttack2(),
                   AnimTriggers::IdAttack3()})
        a->ResetTrigger(id);
}

void CharAnim::PlayAnimRun() {
    ResetAllTrigger();
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(AnimTriggers::IdRun());
}

void CharAnim::PlayAnim(AnimTrigger trigger) {
    ResetAllTrigger();
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(AnimTriggers::ToId(trigger));
}

void CharAnim::PlayAnimCheer() {
    if (engine::Animator* a = _animator.Get()) {
        // The blend value is set before the trigger, so the cheer starts with its variant already
        // chosen.
        a->SetFloat(AnimTriggers::IdBlendCheer(), engine::RandomSource::Default().Cosmetic().Range(0.f, 1.f));
        a->SetTrigger(AnimTriggers::IdCheer());
    }
    StartRoutine(CheerOffset());
}

void CharAnim::PlayAnimIdle() {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(AnimTriggers::IdIdle());
}

void CharAnim::PlayAnimDie() {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(AnimTriggers::IdDie());
}

void CharAnim::SetBroken(bool isBroken) {
    // The shield parameter is a float, not a trigger: 0 when broken, 1 when whole.
    if (engine::Animator* a = _animator.Get()) a->SetFloat(AnimTriggers::IdShield(), isBroken ? 0.f : 1.f);
}

void CharAnim::SetTransform(bool isTransform) {
    if (engine::Animator* a = _animator.Get()) a->SetFloat(AnimTriggers::IdBlendTransform(), isTransform ? 1.f : 0.f);
}

void CharAnim::SetSpeed(float speed) {
    if (engine::Animator* a = _animator.Get()) a->speed = speed;
}

void CharAnim::SetFX(const std::string& name, bool value) {
    for (AnimatorFX& fx : _moveFx) fx.SetBool(name, value);
}

void CharAnim::OnAnim_Attack_Fire() { _onAttackFire.Invoke(); }
void CharAnim::OnAnim_Die_Finish() { _onDieFinish.Invoke(); }

void CharAnim::OnFX_Move() {
    if (_runAudio) Qirv::Sound::SoundManager::SFX_Play(_runAudio.Get());
}

void CharAnim::PlayEffectFadeOut() { GameUtils::PlayTween(GetObject(), "FadeOut"); }
void CharAnim::PlayEffectFadeIn() { GameUtils::PlayTween(GetObject(), "FadeIn"); }
void CharAnim::PlayTween(std::string id) { GameUtils::PlayTween(GetObject(), id); }

// Restarts the state on layer 0 at a random offset. A state without a positive length is unusable,
// so the upcoming one is tried instead; if neither serves, nothing changes.
void CharAnim::RandomPlayOffset() {
    engine::Animator* a = _animator.Get();
    if (!a) return;
    float r = engine::RandomSource::Default().Cosmetic().Range(0.1f, 0.7f);
    engine::AnimatorStateInfo s = a->GetCurrentStateInfo(0);
    if (!(s.valid && s.length > 0)) {
        s = a->GetNextStateInfo(0);
        if (!(s.valid && s.length > 0)) return;
    }
    a->Play(s.nameHash, 0, r);
}

// The short wait gives the animator time to act on the cheer trigger; an immediate offset could
// restart the state being left.
engine::Routine CharAnim::CheerOffset() {
    co_await engine::WaitSeconds(0.1);
    RandomPlayOffset();
}

engine::Routine CharAnim::ChangeAnimRunOffset() {
    co_await engine::WaitSeconds(0.05);
    float r = engine::RandomSource::Default().Cosmetic().Range(0.2f, 0.4f);
    // Fetched after the wait, because the animator may have gone in the meantime.
    engine::Animator* a = _animator.Get();
    if (!a) co_return;
    engine::AnimatorStateInfo next = a->GetNextStateInfo(0);
    // Acts only if the upcoming state is the run, so a unit that has turned to something else is
    // not pulled back into running.
    if (next.IsName(AnimTriggers::Run)) a->Play(next.nameHash, 0, r);
}
