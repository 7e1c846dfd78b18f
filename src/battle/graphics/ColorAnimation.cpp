/*
 * Tints a sprite by blending from a captured start colour to a target colour. DoStart captures the
 * start colour and raises the running flag; while it is up, Update adds frame time, turns it into
 * a progress of 0 to 1 and hands that to Proc, which writes the sprite. Proc blends from the last
 * captured colour, so a call before any DoStart starts from white.
 */
#include "battle/graphics/ColorAnimation.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

void ColorAnimationAsset::Describe(engine::Fields<ColorAnimationAsset>& f) {
    f.Base<engine::Asset>();
    f.Add("color", &ColorAnimationAsset::_color);
    f.Add("curve", &ColorAnimationAsset::_curve);
    f.Add("duration", &ColorAnimationAsset::_duration);
}

void ColorAnimation::Describe(engine::Fields<ColorAnimation>& f) {
    f.Base<engine::Component>();
    f.Add("curve", &ColorAnimation::_curve);
    f.Add("toColor", &ColorAnimation::_toColor);
    f.Add("autoRun", &ColorAnimation::_autoRun);
    f.Add("resetOnFinish", &ColorAnimation::_resetOnFinish);
    f.Add("duration", &ColorAnimation::_duration);
    f.Action("DoStart", &ColorAnimation::DoStart);
    f.Action("DoReset", &ColorAnimation::DoReset);
}

void ColorAnimation::Awake() { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void ColorAnimation::Start() {
    if (_autoRun) DoStart();
}

void ColorAnimation::DoStart() {
    if (engine::SpriteRenderer* s = _spriteRenderer.Get()) _fromColor = s->GetColor();
    _running = true;
}

void ColorAnimation::DoReset() {
    if (engine::SpriteRenderer* s = _spriteRenderer.Get()) s->SetColor(_fromColor);
    _running = false;
}

void ColorAnimation::Update() {
    if (!_running) return;
    _tick += float(engine::Time::deltaTime());
    // A duration of zero or less counts as finished at once. The clamp makes a late frame land on
    // exactly 1 (0.6 s of 0.5 s gives 1.2, cut to 1), which the equality test below relies on.
    _percent = std::clamp(_duration > 0 ? _tick / _duration : 1.f, 0.f, 1.f);
    Proc(_percent);
    if (_percent == 1) {
        _tick = 0;
        _running = false;
        if (_resetOnFinish)
            if (engine::SpriteRenderer* s = _spriteRenderer.Get()) s->SetColor(_fromColor);
    }
}

void ColorAnimation::Proc(float percent) {
    float t0 = _curve.StartTime(), t1 = _curve.EndTime();
    // Progress is stretched over the curve's own time span: with keys from 0 to 2, a progress of
    // 0.25 reads the curve at 0.5.
    float v = _curve.Evaluate(t0 + percent * (t1 - t0));
    auto mix = [v](float a, float b) { return a * (1 - v) + b * v; };
    engine::Color c{mix(_fromColor.r, _toColor.r), mix(_fromColor.g, _toColor.g), mix(_fromColor.b, _toColor.b),
                    mix(_fromColor.a, _toColor.a)};
    if (engine::SpriteRenderer* s = _spriteRenderer.Get()) s->SetColor(c);
}

void CameraShader::Describe(engine::Fields<CameraShader>& f) { f.Base<engine::Component>(); }

// The grey-scale look is the camera's own switch: everything it draws goes
// through the grey shader.
void CameraShader::Awake() {
    if (auto* cam = GetComponent<engine::Camera>()) cam->SetGreyScale(true);
}
