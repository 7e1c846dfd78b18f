/*
 * Draws one research slot from its stored record and lets the player shorten the wait with
 * diamonds or an ad. The owner gives the slot its id first, then calls Refresh repeatedly; each
 * call reads the records anew, so no time is counted here. Both skip buttons go through the
 * research manager's Boost, and onSlotUpdated is raised from its callback so that listeners can
 * redraw.
 */
#include "economy/research/ResearchSlotUI.h"

#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "foundation/utility/Formatter.h"
#include "scenes/HudDisplay.h"
#include "scenes/Popup_Confirm.h"

namespace {
void ShowResourceBar() {
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(MainHudDisplayFlag::ShowResourceBarWithLevel);
}

ResearchManager* Manager() {
    DataManagement* root = DataManagement::Instance();
    return root ? root->GetResearchManager().get() : nullptr;
}
}  // namespace

void ResearchSlotUI::Describe(engine::Fields<ResearchSlotUI>& f) {
    f.Base<engine::Component>().Name("ResearchSlotUI");
    f.Add("emptyContent", &ResearchSlotUI::emptyContent);
    f.Add("activeContent", &ResearchSlotUI::activeContent);
    f.Add("txtLevel", &ResearchSlotUI::txtLevel);
    f.Add("txtLevelNew", &ResearchSlotUI::txtLevelNew);
    f.Add("imgIcon", &ResearchSlotUI::imgIcon);
    f.Add("sliProgress", &ResearchSlotUI::sliProgress);
    f.Add("txtElapsedTime", &ResearchSlotUI::txtElapsedTime);
    f.Add("txtDiamond", &ResearchSlotUI::txtDiamond);
    f.Add("btnDiamond", &ResearchSlotUI::btnDiamond);
    f.Add("btnAds", &ResearchSlotUI::btnAds);
    f.Action("OnSkipDiamondClick", &ResearchSlotUI::OnSkipDiamondClick);
    f.Action("OnSkipAdClick", &ResearchSlotUI::OnSkipAdClick);
}

void ResearchSlotUI::Start() {
    if (btnDiamond) btnDiamond->onClick.AddListener(this, [this] { OnSkipDiamondClick(); });
    if (btnAds) btnAds->onClick.AddListener(this, [this] { OnSkipAdClick(); });
}

void ResearchSlotUI::SetSlotUpdatedListener(std::function<void()> listener) {
    onSlotUpdated.Add(this, std::move(listener));
}

// Switches between the two contents only. The icon, levels and time are filled separately by
// SetIcon and Refresh.
void ResearchSlotUI::SetStatus(SlotStatus status) {
    _status = status;
    if (emptyContent) emptyContent->SetActive(status == SlotStatus::Empty);
    if (activeContent) activeContent->SetActive(status == SlotStatus::Active);
}

void ResearchSlotUI::SetIcon(engine::Sprite* sprite) {
    if (imgIcon) imgIcon->SetSprite(sprite);
}

// The result is true only for a Completed record, and since the record is not changed here, it
// stays true on each call until something else clears it. A missing or Available record gives an
// empty slot and false. For a running research the Empty or Active look is left as SetStatus last
// set it.
bool ResearchSlotUI::Refresh() {
    auto data = Player::GetData<ResearchSlotData>(slotId);
    if (!data || data->Status() == ResearchSlotData::SlotStatus::Available) {
        SetStatus(SlotStatus::Empty);
        return false;
    }
    auto progress = Player::GetData<TechProgressData>(data->TechId);
    // Read before the Completed case returns, so CurrentLevel() is also up to date for a research
    // that has just finished. A tech without a record counts as level 0.
    currentLevel = progress ? progress->Level : 0;
    if (data->Status() == ResearchSlotData::SlotStatus::Completed) {
        SetStatus(SlotStatus::Empty);
        return true;
    }
    double timeLeft = data->TimeLeft();
    // Zero still shows the ad button; only a negative value hides it.
    if (btnAds) btnAds->GetObject()->SetActive(data->BoostDuration >= 0);
    // The record counts in milliseconds and the formatter is given seconds.
    if (txtElapsedTime) txtElapsedTime->SetParams({Qirv::Utility::Formatter::TimeToString(timeLeft / 1000.0)});
    if (txtDiamond) txtDiamond->SetText(std::to_string(data->BoostCost()) + " <sprite name=diamond>");
    // The bar shows the part already done: 1200000 ms left of 1800000 gives about 0.33. A duration
    // of zero would divide by zero, so it shows a full bar instead.
    if (sliProgress) sliProgress->SetValue(data->Duration > 0 ? float(1.0 - timeLeft / data->Duration) : 1.f);
    if (txtLevel) txtLevel->SetParams({std::to_string(currentLevel)});
    if (txtLevelNew) txtLevelNew->SetParams({std::to_string(currentLevel + 1)});
    return false;
}

void ResearchSlotUI::OnSkipDiamondClick() {
    auto data = Player::GetData<ResearchSlotData>(slotId);
    // The ad button goes while the question is open; the next Refresh of a running research
    // decides again whether it shows.
    if (btnAds) btnAds->GetObject()->SetActive(false);
    double timeLeft = data ? data->TimeLeft() : 0;
    // The answer comes later, when the slot may be gone, so both callbacks hold this reference and
    // test it before touching the slot.
    engine::Ref<ResearchSlotUI> self(this);
    Popup_Confirm::SHowWithMissingTime(timeLeft, [self](PopupResult result) {
        if (result == PopupResult::CONFIRM && self)
            if (ResearchManager* manager = Manager()) {
                // The local copy keeps the id valid through the call even if the slot goes away
                // meanwhile.
                std::string id = self->slotId;
                manager->Boost(id, Type_Diamond, [self] {
                    if (self) self->onSlotUpdated.Invoke();
                });
            }
        // Runs for a refusal too, and even if the slot is gone, so the resource bar is back after
        // either answer.
        ShowResourceBar();
    });
}

void ResearchSlotUI::OnSkipAdClick() {
    if (ResearchManager* manager = Manager()) manager->Boost(slotId, Type_Ads, [this] { onSlotUpdated.Invoke(); });
    ShowResourceBar();
}
