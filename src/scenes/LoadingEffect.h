#pragma once
// LoadingEffect: the scene-transition cover, kept across scene loads. The
// newest one wins: each entry into the loading scene brings a fresh cover
// that replaces the old one. FadeIn closes the cover and tells its waiter
// (true) once the screen is covered; FadeOut opens it and tells its waiter
// (false) once the scene shows. The waiter stays stored after it ran and
// hears the same end again until the next FadeIn or FadeOut replaces it.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "scenes/CloudEffect.h"

class LoadingEffect : public engine::Component {
public:
    static void Describe(engine::Fields<LoadingEffect>& f);

    using Callback = std::function<void(bool)>;

    /// The live cover, or null.
    static LoadingEffect* Default() { return __default.Get(); }

    void FadeIn(Callback callback);
    void FadeOut(Callback callback);
    void FadeOut() { FadeOut(nullptr); }
    void SchedulePing() {}

    CloudEffect* Effect() const { return _effect.Get(); }

protected:
    void Awake() override;

private:
    void Answer(bool covered);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<CloudEffect> _effect;
    float _fadingSpeed = 1;
    Callback _callBack;

    static inline engine::Ref<LoadingEffect> __default;
};
