/*
 * Measures frame time and prints it on a label that it builds itself. Awake works out the
 * rectangle and creates the text child, Update feeds each frame to Tick, and LateUpdate writes the
 * current figures. Tick takes its time as an argument and touches no engine state.
 */
#include "scenes/developer/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

void FPSDisplay::Describe(engine::Fields<FPSDisplay>& f) { f.Base<engine::Component>().Name("FPSDisplay"); }

FPSDisplay::PixelRect FPSDisplay::RectFor(int screenW, int screenH) {
    // Whole-number arithmetic rounds down: a 1920x1080 screen gives x 4, y 1015, width 1920,
    // height 21.
    return PixelRect{4, screenH * 94 / 100, screenW, screenH * 2 / 100};
}

void FPSDisplay::Awake() {
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    _rect = RectFor(w, h);
    _fontSize = FontSizeFor(h);
    // The sizes below divide by w and h. Without a screen there is no label, and LateUpdate then
    // has nothing to write.
    if (w <= 0 || h <= 0) return;
    // The label covers the rectangle as a share of the screen, so it stays in
    // place whatever the canvas scales to; the font follows the same share.
    engine::Object* o = engine::World::Current().CreateObject("FPSLabel", GetObject());
    engine::Transform* t = o->GetTransform();
    t->SetIsRect(true);
    float x0 = float(_rect.x) / float(w), x1 = float(_rect.x + _rect.w) / float(w);
    // Pixels count down from the top while anchors count up from the bottom, hence the flip: y
    // 1015 of 1080 becomes about 0.06.
    float yTop = 1.f - float(_rect.y) / float(h), yBottom = 1.f - float(_rect.y + _rect.h) / float(h);
    t->SetAnchors({x0, yBottom}, {x1, yTop});
    t->SetAnchoredPosition({0, 0});
    t->SetSizeDelta({0, 0});
    engine::Text* text = o->AddComponent<engine::Text>();
    text->SetAlignment(engine::Alignment::UpperLeft);
    text->SetColor(engine::Color{1, 0, 0, 1});
    text->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    text->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
    text->SetRaycastTarget(false);
    // Pixels of the screen to units of the 1080-high canvas.
    text->SetFontSize(float(_fontSize) * 1080.f / float(h));
    _label = text;
}

void FPSDisplay::Tick(float frameTime) {
    // From an average of 0.016 s, a frame of 0.026 s moves it to 0.017 s. It starts at 0, so the
    // first frames read too short.
    _deltaTime += (frameTime - _deltaTime) * 0.1f;
    _tick += frameTime;
    if (_tick >= 0.4f) {
        _tick = 0;
        _msec = _deltaTime * 1000.f;
        // The average can still be 0 when frames report no time; the rate then shows as 0 instead
        // of dividing by it.
        _fps = _deltaTime > 0 ? 1.f / _deltaTime : 0.f;
    }
}

std::string FPSDisplay::Label() const { return fmt::format("{:.1f} ms ({:.0f} fps)", _msec, _fps); }

void FPSDisplay::Update() { Tick(float(engine::Time::unscaledDeltaTime())); }

void FPSDisplay::LateUpdate() {
    if (auto* t = _label.Get()) t->SetText(Label());
}
