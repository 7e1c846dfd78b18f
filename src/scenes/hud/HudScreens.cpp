#include "scenes/hud/HudScreens.h"

engine::Event<int>& HudScreens::AchievementDoneCountChanged() {
    static engine::Event<int> event;
    return event;
}

void HudScreens::Reset() {
    topPopup = nullptr;
    loadScene = nullptr;
    tutorialFlowEnded = nullptr;
    claimableCount = nullptr;
    shopBuy = nullptr;
    AchievementDoneCountChanged().Clear();
}
