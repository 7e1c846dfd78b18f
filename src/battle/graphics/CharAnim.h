#pragma once
// CharAnim: the component on a unit's graphic through which the unit and
// its AI drive the graphic's animator. It fires the animation triggers by
// their precomputed ids, sets the blend floats for shields, cheering and
// transformation, switches the unit's movement effects, and turns the clip
// events of the animations (attack fire, end of the death clip, run sound,
// fades) and each entry into the idle state into events the unit listens
// to. A unit's attack lands when its clip says so, not on a timer. It lives
// as long as the graphic; its listeners stay until then. The animator comes
// before it on the object, so that its idle behaviour is there to listen to.

#include <functional>
#include <string>
#include <vector>

#include "battle/graphics/AnimatorFX.h"
#include "data/assets/AssetEnums.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "foundation/sound/AudioAsset.h"

class Battle;

class CharAnim : public engine::Component {
public:
    static void Describe(engine::Fields<CharAnim>& f);
    using Listener = std::function<void()>;

    /// Resets Idle, Run, Attack1, Attack2 and Attack3 (Attack4, Die and Cheer stay).
    void ResetAllTrigger();
    void PlayAnimRun();
    /// A skill's attack animation: reset, then that trigger.
    void PlayAnim(AnimTrigger trigger);
    /// A random cheer blend, the Cheer trigger, and a fresh playback point a moment later.
    void PlayAnimCheer();
    void PlayAnimIdle();
    void PlayAnimDie();
    void SetBroken(bool isBroken);
    void SetTransform(bool isTransform);
    void SetSpeed(float speed);
    /// Sets the bool on every movement effect that has it, in order.
    void SetFX(const std::string& name, bool value);
    void SetCharUid(int uid) { _charUid = uid; }
    int CharUid() const { return _charUid; }

    /// Listeners without arguments; one with an owner is dropped with its owner.
    void SetAttackFireListener(Listener listener) { _onAttackFire.Add(std::move(listener)); }
    void SetAttackFireListener(const engine::Handle* owner, Listener listener) {
        _onAttackFire.Add(owner, std::move(listener));
    }
    void SetDieFinishListener(Listener listener) { _onDieFinish.Add(std::move(listener)); }
    void SetDieFinishListener(const engine::Handle* owner, Listener listener) {
        _onDieFinish.Add(owner, std::move(listener));
    }
    void SetAnimIdleEnterListener(Listener listener) { _onIdleEnter.Add(std::move(listener)); }
    void SetAnimIdleEnterListener(const engine::Handle* owner, Listener listener) {
        _onIdleEnter.Add(owner, std::move(listener));
    }

    // Clip events: the unit's clips call these by name.
    void OnAnim_Attack_Fire();
    void OnAnim_Die_Finish();
    void OnFX_Move();
    void PlayEffectFadeOut();
    void PlayEffectFadeIn();
    void PlayTween(std::string id);

    engine::Animator* GetAnimator() const { return _animator.Get(); }
    engine::Sprite* DieSprite() const { return dieSprite.Get(); }
    engine::Sprite* ShieldSprite() const { return shieldSprite.Get(); }
    std::vector<AnimatorFX>& MoveFx() { return _moveFx; }
    /// A moment after a run is requested, starts the run a little way into
    /// its cycle (between a fifth and two fifths). Nothing starts it.
    engine::Routine ChangeAnimRunOffset();

    /// The sprite the unit's death marker shows, and the one of its broken shield.
    engine::Ref<engine::Sprite> dieSprite;
    engine::Ref<engine::Sprite> shieldSprite;

protected:
    void Awake() override;
    void Start() override;

private:
    void RandomPlayOffset();
    engine::Routine CheerOffset();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<Battle> _battle;
    engine::Event<> _onAttackFire;
    engine::Event<> _onDieFinish;
    engine::Event<> _onIdleEnter;
    int _charUid = 0;
    engine::Ref<Qirv::Sound::AudioAsset> _runAudio;
    std::vector<AnimatorFX> _moveFx;
};
