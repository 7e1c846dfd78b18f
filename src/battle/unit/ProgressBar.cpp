/*
 * Keeps a foreground sprite's width in step with a value and lets a trail sprite catch up over
 * time. ReadSprites has to run before any layout, since the width comes from the background's size
 * and the height from the foreground's. SetPercentShown lays out through SetPercent and, on a
 * changed value, starts the countdown that Update turns into opacity through ToggleShow.
 * Foreground and trail share the anchor in _fgPos, so both shrink toward the same end.
 */
#include "battle/unit/ProgressBar.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void ProgressBar::Describe(engine::Fields<ProgressBar>& f) {
    f.Base<engine::Component>();
    f.Add("background", &ProgressBar::_background);
    f.Add("foreground", &ProgressBar::_foreground);
    f.Add("trail", &ProgressBar::_trail);
    f.Add("autoHide", &ProgressBar::_autoHide);
    f.Add("percent", &ProgressBar::_percent);
    f.Add("showTime", &ProgressBar::_showTime);
    f.Add("trailLifeTime", &ProgressBar::_trailLifeTime);
    f.Add("trailSpeed", &ProgressBar::_trailSpeed);
    f.Add("padding", &ProgressBar::padding);
    f.Add("invert", &ProgressBar::_invert);
}

void ProgressBar::ReadSprites() {
    if (auto* bg = _background.Get()) {
        _bgSize = bg->Size();
        _bgColor = bg->GetColor();
    }
    if (auto* fg = _foreground.Get()) {
        _fgSize = fg->Size();
        // Only y and z of this position last, as SetPercent replaces x with the anchor. Reading it
        // again after a layout is therefore harmless.
        _fgPos = fg->GetTransform()->LocalPosition();
        _fgColor = fg->GetColor();
    }
    if (auto* tr = _trail.Get()) _trColor = tr->GetColor();
}

void ProgressBar::Awake() {
    ReadSprites();
    SetPercent(_percent);
    if (_autoHide) {
        // ToggleShow also activates the sprites, so it has to come before the loop that
        // deactivates them.
        ToggleShow(false);
        // Invisible until the value first changes.
        for (auto* r : {_background.Get(), _foreground.Get(), _trail.Get()})
            if (r) r->GetObject()->SetActive(false);
    }
}

void ProgressBar::OnValidate() {
    ReadSprites();
    if (auto* fg = _foreground.Get()) fg->SetFlipX(_invert);
    if (auto* tr = _trail.Get()) tr->SetFlipX(_invert);
    SetPercent(_percent);
}

void ProgressBar::PlaceFromAnchor(engine::SpriteRenderer* r, float width) const {
    // _fgPos is the end the bar grows from. Sprites keep their pivot in the
    // middle, so the drawn sprite is moved by the part of its width that
    // lies between its pivot and that end.
    glm::vec3 p = _fgPos;
    float pivot = 0.5f;
    if (auto* sprite = r->GetSprite()) pivot = sprite->pivot.x;
    // With a middle pivot and a width of 2 the sprite sits 1 to the right of the left end, or 1 to
    // the left of the right end when inverted.
    p.x += (_invert ? -1.f : 1.f) * (_invert ? 1.f - pivot : pivot) * width;
    r->GetTransform()->SetLocalPosition(p);
}

// A background 1.1 wide with 0.1 padding leaves 1, so 0.4 gives a foreground 0.4 wide starting at
// x -0.5. The value is not clamped or stored here, and each call restarts the trail's delay.
void ProgressBar::SetPercent(float p) {
    const float width = _bgSize.x - padding;
    _fgSize.x = width * p;
    _fgPos.x = (_invert ? 0.5f : -0.5f) * width;
    if (auto* fg = _foreground.Get()) {
        fg->SetSize({_fgSize.x, _fgSize.y});
        PlaceFromAnchor(fg, _fgSize.x);
    }
    if (auto* tr = _trail.Get()) PlaceFromAnchor(tr, tr->Size().x);
    _trailCountDown = _trailLifeTime;
}

void ProgressBar::SetPercentShown(float percent) {
    const float old = _percent;
    _percent = percent;
    SetPercent(percent);
    // An exact comparison with the value from before the call, so repeating the same percent does
    // not prolong the display.
    if (percent != old) {
        _showCountdown = _showTime;
        ToggleShow(true);
    }
}

// False dims the background and foreground and makes the trail fully transparent; it does not
// deactivate them. Without auto-hide, colours and active states are left alone.
void ProgressBar::ToggleShow(bool show) {
    if (!_autoHide) return;
    for (auto* r : {_background.Get(), _foreground.Get(), _trail.Get()})
        if (r) r->GetObject()->SetActive(true);
    _bgColor.a = show ? 0.9f : 0.4f;
    _fgColor.a = show ? 1.f : 0.7f;
    _trColor.a = show ? 1.f : 0.f;
    if (auto* bg = _background.Get()) bg->SetColor(_bgColor);
    if (auto* fg = _foreground.Get()) fg->SetColor(_fgColor);
    if (auto* tr = _trail.Get()) tr->SetColor(_trColor);
}

void ProgressBar::Update() {
    const float dt = float(engine::Time::deltaTime());
    if (_showCountdown > 0) {
        _showCountdown -= dt;
        ToggleShow(_showCountdown >= 0);
    }
    if (_trailCountDown > 0) {
        _trailCountDown -= dt;
    } else if (!_trailing) {
        _trailing = true;
    }
    if (_trailing) {
        if (auto* tr = _trail.Get()) {
            glm::vec2 size = tr->Size();
            // The trail only ever shrinks; after a gain the foreground covers it.
            if (size.x > _fgSize.x) {
                // At a speed of 1.5, a frame of 0.02 seconds takes off 0.03. The trail must be
                // placed again after each resize, or a sprite with a middle pivot would draw in
                // from both ends.
                tr->SetSize({size.x - dt * _trailSpeed, size.y});
                PlaceFromAnchor(tr, tr->Size().x);
            }
        }
    }
}
