/*
 * Turns pointer events into two flags, from which each frame's Step works out a uniform scale.
 */
#include "foundation/ui/BouncingUI.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/ui/PressScale.h"

namespace Qirv::UI {

void BouncingUI::Describe(engine::Fields<BouncingUI>& f) {
    f.Base<engine::Component>().Name("BouncingUI");
    f.Add("minScale", &BouncingUI::minScale);
    f.Add("maxScale", &BouncingUI::maxScale);
}

void BouncingUI::OnPointerDown(engine::PointerEventData&) { clicked = true; }

void BouncingUI::OnPointerUp(engine::PointerEventData&) {
    // Stays set until PressScaleStep finds the scale at maxScale or above and clears it; a new
    // press takes precedence over it meanwhile.
    bouncedOut = true;
    clicked = false;
    if (clickCallBack) clickCallBack(*this);
}

void BouncingUI::Update() { Step(float(engine::World::Current().DeltaTime())); }

void BouncingUI::Step(float dt) {
    PressScaleStep(curScale, clicked, bouncedOut, minScale, maxScale, 1, dt);
    GetTransform()->SetLocalScale(glm::vec3(curScale));
}

}  // namespace Qirv::UI
