#pragma once
// ColorAnimation: tints a sprite from the colour it has when a run begins
// toward a target colour, weighted by a designer curve over a duration,
// and then (by default) gives the sprite its colour back. Units carry one
// on their graphic; hit effects drive it from a ColorAnimationAsset so the
// unit they reach flashes. Curve values outside 0..1 overshoot on purpose.
//
// ColorAnimationAsset: the colour, curve and duration of one such flash.
// CameraShader: makes the camera on its object draw in grey levels.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class ColorAnimationAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<ColorAnimationAsset>& f);

    engine::Color _color{1, 1, 1, 1};
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    float _duration = 1;
};

class ColorAnimation : public engine::Component {
public:
    static void Describe(engine::Fields<ColorAnimation>& f);

    void SetDuration(float duration) { _duration = duration; }
    void SetCurve(const engine::AnimationCurve& curve) { _curve = curve; }
    void SetToColor(engine::Color color) { _toColor = color; }
    float Duration() const { return _duration; }
    const engine::AnimationCurve& Curve() const { return _curve; }
    engine::Color ToColor() const { return _toColor; }
    bool IsRunning() const { return _running; }

    /// Takes the sprite's colour as the starting colour and runs; time already run is kept.
    void DoStart();
    /// Gives the sprite its starting colour back and stops; time already run is kept.
    void DoReset();
    /// Sets the sprite's colour for a progress of `percent` (0..1) through the curve.
    void Proc(float percent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::Color _toColor{1, 1, 1, 1};
    bool _autoRun = false;
    bool _resetOnFinish = true;
    float _duration = 1;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color _fromColor{1, 1, 1, 1};
    bool _running = false;
    float _tick = 0;
    float _percent = 0;
};

class CameraShader : public engine::Component {
public:
    static void Describe(engine::Fields<CameraShader>& f);

protected:
    void Awake() override;
};
