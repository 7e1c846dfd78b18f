/*
 * Fills the preview of one stage and clears it again before the next. SetupPreviewCard stores the
 * stage's data and world position first; SetTranform and SetupUI then work from those stored
 * copies, so called on their own they redo the last stage given. HideCard takes the pieces away
 * but leaves the stored data as it was. References are checked before use, so a map that lacks a
 * piece simply goes without it.
 */
#include "navigation/tvbox/TvBox_StagePreviewCard.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "modes/campaign/StageNode.h"
#include "modes/stageinfo/StageInfo_CardBar.h"

namespace {
// A null parent is passed over, so a map may lack either reward list.
void DestroyChildren(engine::Object* parent) {
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i) engine::Object::Destroy(parent->Child(i));
}

// Adds to what the parent already holds, which is why SetupUI clears both lists before it fills
// them.
void Fill(engine::Object* parent, const engine::Ref<engine::Template>& tmpl, const std::vector<RewardItemData>& items) {
    if (!parent || !tmpl) return;
    for (const RewardItemData& reward : items)
        if (engine::Object* made = engine::Instantiate(tmpl, parent))
            if (auto* entry = made->GetComponent<StageRewardItem_UI>()) entry->Setup(reward);
}
}  // namespace

void TvBox_StagePreviewCard::Describe(engine::Fields<TvBox_StagePreviewCard>& f) {
    f.Base<engine::Component>();
    f.Add("_stageInfoCardBar", &TvBox_StagePreviewCard::_stageInfoCardBar);
    f.Add("_heading", &TvBox_StagePreviewCard::_heading);
    f.Add("_offSetY", &TvBox_StagePreviewCard::_offSetY);
    f.Add("_stageRewardItemUIRef", &TvBox_StagePreviewCard::_stageRewardItemUIRef);
    f.Add("_rewardNode", &TvBox_StagePreviewCard::_rewardNode);
    f.Add("_rewardNode3Star", &TvBox_StagePreviewCard::_rewardNode3Star);
    f.Add("_claimedNode", &TvBox_StagePreviewCard::_claimedNode);
    f.Add("_claimedNode3Star", &TvBox_StagePreviewCard::_claimedNode3Star);
    f.Add("_rewardPanel", &TvBox_StagePreviewCard::_rewardPanel);
    f.Action("HideCard", &TvBox_StagePreviewCard::HideCard);
}

void TvBox_StagePreviewCard::SetupPreviewCard(const StageNodeData& data, glm::vec3 stagePos) {
    _data = data;
    _stagePos = stagePos;
    ShowStrip(true);
    if (StageInfo_CardBar* bar = _stageInfoCardBar.Get()) {
        // The army comes from the card's own copy, not from the caller's data.
        bar->Enemy_LoadArmy(_data._armyData.get());
        bar->Enemy_ShowCards(false);
    }
    SetTranform();
    SetupUI();
    ShowRewardPanel(true);
}

void TvBox_StagePreviewCard::SetTranform() {
    // Without a camera, or with an empty screen, this stays at the centre. On a 1920 by 1080
    // screen a stage at pixel (480, 270) gives (0.25, 0.75).
    temp = {0.5f, 0.5f};
    if (engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec2 pixel = camera->WorldToScreen(_stagePos);
        const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
        // Screen pixels run downwards; the viewport runs upwards.
        if (w > 0 && h > 0) temp = {pixel.x / w, 1 - pixel.y / h};
    }
    const glm::vec3 at = BarPositionFor(_stagePos);
    finalPosBar = {at.x, at.y};
    if (StageInfo_CardBar* bar = _stageInfoCardBar.Get()) bar->GetTransform()->SetPosition(at);
}

engine::Object* TvBox_StagePreviewCard::Bar() const {
    StageInfo_CardBar* bar = _stageInfoCardBar.Get();
    return bar ? bar->GetObject() : nullptr;
}

// Works from its argument and not from the stored stage, so it can be asked about a stage that
// isn't being previewed.
glm::vec3 TvBox_StagePreviewCard::BarPositionFor(glm::vec3 stagePos) const {
    float v = 0.5f;
    if (engine::Camera* camera = engine::Camera::Main()) {
        const float h = float(engine::Screen::Height());
        // Screen pixels run downwards; the viewport runs upwards.
        if (h > 0) v = 1 - camera->WorldToScreen(stagePos).y / h;
    }
    // x stays 0, so the bar follows the stage in height alone: with _offSetY at 0.1 and the stage
    // a quarter of the way down the screen, v is 0.75 and y is 0.85.
    return {0, _offSetY + v, 0};
}

void TvBox_StagePreviewCard::SetupUI() {
    DestroyChildren(_rewardNode.Get());
    DestroyChildren(_rewardNode3Star.Get());
    // A score above zero counts the plain rewards as won: the mark shows and the list stays empty.
    if (_data._score <= 0) {
        if (engine::Object* claimed = _claimedNode.Get()) claimed->SetActive(false);
        Fill(_rewardNode.Get(), _stageRewardItemUIRef, _data._rewardItems);
    } else if (engine::Object* claimed = _claimedNode.Get()) {
        claimed->SetActive(true);
    }
    if (_data._rewardCards.empty()) return;
    // Card rewards are won only by a score of 3, so a score of 2 marks the plain rewards as won
    // and still lists the cards.
    if (_data._score == 3) {
        if (engine::Object* claimed = _claimedNode3Star.Get()) claimed->SetActive(true);
        return;
    }
    if (engine::Object* claimed = _claimedNode3Star.Get()) claimed->SetActive(false);
    Fill(_rewardNode3Star.Get(), _stageRewardItemUIRef, _data._rewardCards);
}

void TvBox_StagePreviewCard::HideCard() {
    if (StageInfo_CardBar* bar = _stageInfoCardBar.Get()) bar->Enemy_HideCard(true);
    // Until the next stage's preview comes, nothing of this one stays to be
    // read as the next one's: no empty strip where its enemy stood, and no
    // rewards or won marks, nor the panel that holds them.
    ShowStrip(false);
    ShowRewardPanel(false);
    DestroyChildren(_rewardNode.Get());
    DestroyChildren(_rewardNode3Star.Get());
    if (engine::Object* claimed = _claimedNode.Get()) claimed->SetActive(false);
    if (engine::Object* claimed = _claimedNode3Star.Get()) claimed->SetActive(false);
}

void TvBox_StagePreviewCard::ShowStrip(bool shown) {
    StageInfo_CardBar* bar = _stageInfoCardBar.Get();
    // The strip image sits on the bar's own object; the heading is a separate reference and is
    // switched even when there is no bar.
    if (engine::Image* strip = bar ? bar->GetComponent<engine::Image>() : nullptr) strip->SetEnabled(shown);
    if (engine::Object* heading = _heading.Get()) heading->SetActive(shown);
}

void TvBox_StagePreviewCard::ShowRewardPanel(bool shown) {
    if (engine::CanvasGroup* panel = _rewardPanel.Get()) panel->SetAlpha(shown ? 1.f : 0.f);
}
