/*
 * Answers the HUD's questions through a plugged-in hook, or else through the running scene.
 */
#include "scenes/hud/HudScreens.h"

#include "scenes/BaseController.h"
#include "scenes/Popup.h"

engine::Object* HudScreens::TopPopup() {
    // A hook's answer is final: when it returns null, the scene's own stack is not asked.
    if (topPopup) return topPopup();
    Popup* top = Popup::Top();
    return top ? top->GetObject() : nullptr;
}

void HudScreens::LoadScene(SceneType scene, bool animated) {
    if (loadScene) {
        loadScene(scene, animated);
        return;
    }
    if (BaseController* controller = BaseController::Controller()) controller->LoadScene(scene, animated, nullptr);
}

void HudScreens::Reset() {
    topPopup = nullptr;
    loadScene = nullptr;
    tutorialFlowEnded = nullptr;
    claimableCount = nullptr;
    shopBuy = nullptr;
}
