/*
 * Shows how far the quest points have come towards a chest and opens it. RefreshUI derives the
 * text, bar, animation and button from questPoint, so it has to run after each change of the
 * points. OpenChest spends one chest's cost, redraws, and then hands a new pop-up to the openChest
 * hook.
 */
#include "economy/quests/QuestChestController.h"

#include <algorithm>

#include "economy/quests/QuestRewardHooks.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/ui/GameCanvas.h"

engine::Ref<QuestChestController> QuestChestController::_instance;

void QuestChestController::Describe(engine::Fields<QuestChestController>& f) {
    f.Base<engine::Component>().Name("QuestChestController");
    f.Add("slider", &QuestChestController::slider);
    f.Add("skeletonChest", &QuestChestController::skeletonChest);
    f.Add("btnOpenChest", &QuestChestController::btnOpenChest);
    f.Add("popupOpenChestRef", &QuestChestController::popupOpenChestRef);
    f.Add("txtProgress", &QuestChestController::txtProgress);
    f.Action("OpenChest", &QuestChestController::OpenChest);
}

void QuestChestController::Start() {
    _instance = this;
    RefreshUI();
}

// Clears the shared instance only if it is still this one, so a controller started later keeps its
// place when an older one is destroyed.
void QuestChestController::OnDestroy() {
    if (_instance.Get() == this) _instance = engine::Ref<QuestChestController>();
}

void QuestChestController::RefreshUI() {
    if (auto* text = txtProgress.Get()) text->SetText(std::to_string(questPoint) + "/" + std::to_string(kChestCost));
    // The cast makes this a fractional division: half the cost fills the bar to 0.5. Points beyond
    // the cost are capped at 1, though the text still shows them in full.
    if (auto* s = slider.Get()) s->SetValue(std::min(1.f, static_cast<float>(questPoint) / kChestCost));
    bool full = CanOpenChest(questPoint);
    SetChestAnim(full ? "IdleJump" : "Idle");
    if (auto* open = btnOpenChest.Get()) open->GetObject()->SetActive(full);
}

// Leaves a loop that is already playing alone, since setting it again would restart it from its
// first frame on every refresh.
void QuestChestController::SetChestAnim(const std::string& animName) {
    engine::SkeletonAnimation* chest = skeletonChest.Get();
    if (!chest) return;
    engine::TrackEntry* playing = chest->GetCurrent(0);
    if (!playing || playing->animation != animName) chest->SetAnimation(0, animName, true);
}

void QuestChestController::OpenChest() {
    if (auto* open = btnOpenChest.Get()) open->SetInteractable(false);
    questPoint -= kChestCost;
    RefreshUI();
    if (!popupOpenChestRef || !QuestRewardHooks::openChest) return;
    engine::Object* popup = engine::Instantiate(popupOpenChestRef);
    if (!popup) return;
    QuestRewardHooks::openChest(popup, kChestId);
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default()) popup->SetParent(canvas->GetObject(), true);
}
