#include "scenes/hud/HudItem.h"

#include "scenes/hud/HudScreens.h"

void HudItem::ApplyBadge(engine::Text* text, engine::Object* badge, int count) {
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
    HudScreens::AchievementDoneCountChanged().Add(this, &HudItem_Achievement::OnAchievementDoneCount);
}

void HudItem_Achievement::OnHide() {
    HudScreens::AchievementDoneCountChanged().Remove(this, &HudItem_Achievement::OnAchievementDoneCount);
}

void HudItem_Achievement::Update() { OnAchievementDoneCount(HudScreens::ClaimableCount()); }

void HudItem_Achievement::OnAchievementDoneCount(int count) { ApplyBadge(_txtUnread.Get(), _imgBG.Get(), count); }

void HudItem_Inbox::Describe(engine::Fields<HudItem_Inbox>& f) {
    f.Base<HudItem>().Name("HudItem_Inbox");
    f.Add("txtUnread", &HudItem_Inbox::_txtUnread);
    f.Add("imgbg", &HudItem_Inbox::_imgbg);
}

void HudItem_Inbox::OnAwake() { ApplyBadge(_txtUnread.Get(), _imgbg.Get(), 0); }

void HudItem_Inbox::SetUnread(int count) { ApplyBadge(_txtUnread.Get(), _imgbg.Get(), count); }
