/*
 * Shows the army's strength as a number that walks down to the last value set. SetValue stores
 * only the target; Update lowers the shown number by one step a frame and lights the stars from
 * that shown number, so the text and the stars move together. The tip is placed from the panel's
 * own rectangle.
 */
#include "modes/battle/ArmyForceDisplay.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "foundation/ui/GameCanvas.h"

void ArmyForceDisplay::Describe(engine::Fields<ArmyForceDisplay>& f) {
    f.Base<engine::Component>().Name("ArmyForceDisplay");
    f.Add("_stars", &ArmyForceDisplay::_stars);
    f.Add("_txtValue", &ArmyForceDisplay::_txtValue);
    f.Add("_btnInfo", &ArmyForceDisplay::_btnInfo);
    f.Action("ShowStarInfo", &ArmyForceDisplay::ShowStarInfo);
}

void ArmyForceDisplay::Start() { _targetValue = _curValue = 100; }

float ArmyForceDisplay::Value() const { return float(_targetValue) / 100; }

// Rounds down to a whole percent: 0.755 is kept as 75, and Value() then gives back 0.75.
void ArmyForceDisplay::SetValue(float value) { _targetValue = int(std::floor(value * 100)); }

void ArmyForceDisplay::Update() {
    if (_targetValue < _curValue) {
        --_curValue;
        if (_txtValue) _txtValue->SetText(fmt::format("{}%", _curValue));
    }
    const bool shown[3] = {_curValue > 0, _curValue > 24, _curValue >= 50};
    for (size_t i = 0; i < 3 && i < _stars.size(); ++i)
        if (engine::Image* star = _stars[i].Get()) star->GetObject()->SetActive(shown[i]);
}

void ArmyForceDisplay::ShowStarInfo() {
    auto* canvas = Qirv::UI::GameCanvas::Default();
    if (!canvas || !_btnInfo) return;
    canvas->ShowResourceInfoSmall(TipSpot(), "info.star");
}

glm::vec3 ArmyForceDisplay::TipSpot() const {
    const engine::Transform* t = GetTransform();
    if (!t->IsRect()) return t->Position();
    // The gap is in the canvas's units; the rectangle is in the world's.
    constexpr float kGap = 10;
    const engine::Rect panel = t->WorldRect();
    // At a vertical scale of 0.5 the gap is 5 world units; the absolute value keeps it downward on
    // a flipped panel.
    return {panel.x + panel.width / 2, panel.y - kGap * std::abs(t->LossyScale().y), t->Position().z};
}
