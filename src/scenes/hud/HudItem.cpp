/*
 * Turns counts into badges on HUD buttons through one shared helper, ApplyBadge. The achievement
 * item gets its count both from a manager's listener and from HudScreens on each frame, while the
 * inbox item starts at zero and changes only when SetUnread is called.
 */
#include "scenes/hud/HudItem.h"

#include "scenes/hud/HudScreens.h"

void HudItem::ApplyBadge(engine::Text* text, engine::Object* badge, int count) {
    // For example 0 gives an empty text, 7 gives "7" and 10 gives "9+".
    std::string shown = count <= 0 ? "" : count >= 10 ? "9+" : std::to_string(count);
    if (text) text->SetText(shown);
    if (badge) badge->SetActive(count > 0);
}

void HudItem_Achievement::Describe(engine::Fields<HudItem_Achievement>& f) {
    f.Base<HudItem>().Name("HudItem_Achievement");
    f.Add("txtUnread", &HudItem_Achievement::_txtUnread);
    f.Add("imgBG", &HudItem_Achievement::_imgBG);
}

void HudItem_Achievement::OnShow() {
    using Qirv::Achievement::AchievementManager;
    AchievementManager* manager = AchievementManager::Instance();
    if (!manager) return;
    engine::ListenerId id =
        manager->AddAchievementDoneCountListener(this, [this](int count) { OnAchievementDoneCount(count); });
    // The manager is kept with the id so that OnHide removes the listener from the manager that
    // issued it. Without a manager nothing is stored, and a hide with an empty list does nothing.
    _subscriptions.push_back({engine::Ref<AchievementManager>(manager), id});
}

void HudItem_Achievement::OnHide() {
    if (_subscriptions.empty()) return;
    Subscription last = _subscriptions.back();
    _subscriptions.pop_back();
    if (auto* manager = last.manager.Get()) manager->RemoveAchievementDoneCountListener(last.id);
}

// Runs after any listener call, so the polled count is what stays on the badge.
void HudItem_Achievement::Update() { OnAchievementDoneCount(HudScreens::ClaimableCount()); }

void HudItem_Achievement::OnAchievementDoneCount(int count) { ApplyBadge(_txtUnread.Get(), _imgBG.Get(), count); }

void HudItem_Inbox::Describe(engine::Fields<HudItem_Inbox>& f) {
    f.Base<HudItem>().Name("HudItem_Inbox");
    f.Add("txtUnread", &HudItem_Inbox::_txtUnread);
    f.Add("imgbg", &HudItem_Inbox::_imgbg);
}

void HudItem_Inbox::OnAwake() { ApplyBadge(_txtUnread.Get(), _imgbg.Get(), 0); }

void HudItem_Inbox::SetUnread(int count) { ApplyBadge(_txtUnread.Get(), _imgbg.Get(), count); }
