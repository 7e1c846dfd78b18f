/*
 * Shows a health bar for a while after its value changes. SetPercent stores the fraction, restarts
 * the countdown and activates the object; Update runs the countdown and hides it again.
 */
#include "battle/unit/HPBar.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void HPBar::Describe(engine::Fields<HPBar>& f) {
    f.Base<engine::Component>();
    f.Add("foreground", &HPBar::_foreground);
    f.Add("percent", &HPBar::_percent);
    f.Add("timeToHide", &HPBar::_timeToHide);
}

void HPBar::Awake() {
    if (auto* fg = _foreground.Get()) _fgTran = fg->GetTransform();
}

void HPBar::Start() { GetObject()->SetActive(false); }

void HPBar::OnValidate() {
    if (auto* fg = _foreground.Get()) _fgTran = fg->GetTransform();
    Refresh();
}

void HPBar::SetPercent(float percent) {
    // An unchanged value neither shows the bar nor extends its time on screen.
    if (percent == _percent) return;
    _percent = percent;
    _showTime = _timeToHide;
    GetObject()->SetActive(true);
    Refresh();
}

void HPBar::Refresh() {
    auto* fg = _foreground.Get();
    auto* node = _fgTran.Get();
    if (!fg || !node) return;
    glm::vec3 scale = node->LocalScale();
    scale.x = _percent;
    node->SetLocalScale(scale);
    glm::vec3 pos = node->LocalPosition();
    // Scaling shrinks a centred sprite from both ends, so this shift holds the left edge: width 2
    // at 0.25 gives -0.75.
    pos.x = fg->Size().x * (1 - _percent) * -0.5f;
    node->SetLocalPosition(pos);
}

void HPBar::Update() {
    if (_showTime > 0) _showTime -= float(engine::Time::deltaTime());
    if (_showTime <= 0) GetObject()->SetActive(false);
}
