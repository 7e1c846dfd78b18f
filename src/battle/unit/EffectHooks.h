#pragma once
// Small hooks of effect templates: a sound played from a clip event, a
// skill effect that ends with its animator state, the phase spread of a
// soldier sprite's animation, a trail that starts clean, and a marker.

#include "engine/core/Component.h"
#include "foundation/utility/referencevalue/StringValue.h"

namespace engine {
class Animator;
class TrailRenderer;
}  // namespace engine

class SFXAudio : public engine::Component {
public:
    static void Describe(engine::Fields<SFXAudio>& f);
    /// Clip event: plays the sound effect named by the setting.
    void OnSound();

private:
    Qirv::ReferenceValue::StringValue _sfx;
};

class SkillEffect : public engine::Component {
public:
    static void Describe(engine::Fields<SkillEffect>& f);
    /// Removes the effect's object when its animation state ends.
    void OnAnimStateExit();

protected:
    void Awake() override;
};

class TroopAnim : public engine::Component {
public:
    static void Describe(engine::Fields<TroopAnim>& f);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Animator> _animator;
};

class TrailGraph : public engine::Component {
public:
    static void Describe(engine::Fields<TrailGraph>& f);

protected:
    void Awake() override;

private:
    engine::Routine SwitchOnLater();
    engine::Ref<engine::TrailRenderer> _trailRender;
};

/// A marker for templates; it does nothing.
class MENA_HideObj : public engine::Component {
public:
    static void Describe(engine::Fields<MENA_HideObj>& f);
};
