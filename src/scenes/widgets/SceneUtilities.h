#pragma once
// Holders that scenes place for one small job: the tutorial's touch
// blocker, the back-button guard, the retreat button and the blur effect
// (each reached through a static instance while its scene lives), a
// background swapper, a sound button, a building button and a countdown
// label that hides its target when its date has passed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "foundation/sound/AudioAsset.h"
#include "foundation/tutorial/TriggerButton.h"

/// Blocks touches for the tutorial; hidden until a step shows it.
class NottouchButton : public engine::Component {
public:
    static void Describe(engine::Fields<NottouchButton>& f) { f.Base<engine::Component>().Name("NottouchButton"); }
    static NottouchButton* Instance() { return _instance.Get(); }
    static void Show();
    static void Hide();

protected:
    void Awake() override;

private:
    static inline engine::Ref<NottouchButton> _instance;
};

/// Shows the back button only once the tutorial has been started; the first guard stays.
class BackButtonCheck : public engine::Component {
public:
    static void Describe(engine::Fields<BackButtonCheck>& f);
    static BackButtonCheck* Instance() { return _instance.Get(); }
    void EnableBackBtn();

    engine::Ref<engine::Object> backBtn;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static inline engine::Ref<BackButtonCheck> _instance;
};

class BattleRetreatButton : public engine::Component {
public:
    static void Describe(engine::Fields<BattleRetreatButton>& f) {
        f.Base<engine::Component>().Name("BattleRetreatButton");
    }
    static BattleRetreatButton* Default() { return _default.Get(); }

protected:
    void Awake() override { _default = engine::Ref<BattleRetreatButton>(this); }

private:
    static inline engine::Ref<BattleRetreatButton> _default;
};

class BlurEffect : public engine::Component {
public:
    static void Describe(engine::Fields<BlurEffect>& f) { f.Base<engine::Component>().Name("BlurEffect"); }
    static BlurEffect* Default() { return _default.Get(); }

protected:
    void Start() override { _default = engine::Ref<BlurEffect>(this); }

private:
    static inline engine::Ref<BlurEffect> _default;
};

class BackgroundSwapper : public engine::Component {
public:
    static void Describe(engine::Fields<BackgroundSwapper>& f);
    void Swap();

    std::vector<engine::Ref<engine::Sprite>> backgrounds;
    engine::Ref<engine::SpriteRenderer> target;

private:
    size_t _index = 0;
};

class CustomSoundPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<CustomSoundPlayer>& f);
    void PlaySound();

    engine::Ref<Qirv::Sound::AudioAsset> _targetSound;
};

class BuildingButton : public engine::Component {
public:
    static void Describe(engine::Fields<BuildingButton>& f);
    Qirv::Tutorial::TriggerButton* triggerButton() const { return GetComponent<Qirv::Tutorial::TriggerButton>(); }

    engine::Ref<engine::Text> txtValue, txtLabel;
    engine::Ref<engine::Object> button;
};

/// "closes in ..." until its date, then hides its target.
class WaitingDisable : public engine::Component {
public:
    static void Describe(engine::Fields<WaitingDisable>& f);

    engine::Ref<engine::Object> _target;
    engine::Ref<engine::Text> _txtText;
    double _time = 0, _elapsedTime = 0;

protected:
    void Start() override { _time = 1541980799000.0; }
    void Update() override;
};

class FlipTextInput : public engine::Component {
public:
    static void Describe(engine::Fields<FlipTextInput>& f) { f.Base<engine::Component>().Name("FlipTextInput"); }
};
