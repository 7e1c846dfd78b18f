/*
 * Tracks the current reward holder and fills one day's widget. The holder registers itself when
 * constructed and withdraws when destroyed. A widget takes its content from UpdateUI and its state
 * from SetStatus; the two are independent, and references left unset are skipped.
 */
#include "economy/bonus/DailyBonus.h"

#include "data/assets/CardAsset.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

DailyBonusManager::DailyBonusManager() { _instance = this; }

DailyBonusManager::~DailyBonusManager() {
    // If a second holder was made meanwhile, destroying the first must not clear the second's
    // entry.
    if (_instance == this) _instance = nullptr;
}

void DailyBonusManager::Refresh(const std::function<void(bool)>&) { (void)_startDate; }

void DescribeEnum(engine::EnumFields<DailyBonusItemUI::DailyBonusStatus>& e) {
    using S = DailyBonusItemUI::DailyBonusStatus;
    e("Normal", S::Normal)("Checked", S::Checked)("Focused", S::Focused);
}

void DailyBonusItemUI::Describe(engine::Fields<DailyBonusItemUI>& f) {
    f.Base<engine::Component>().Name("DailyBonusItemUI");
    f.Add("txtDay", &DailyBonusItemUI::txtDay);
    f.Add("txtNumber", &DailyBonusItemUI::txtNumber);
    f.Add("imgReward", &DailyBonusItemUI::imgReward);
}

// Day 0 is shown as "1". When no card is found for the reward's id, the picture stays as it was
// but the quantity is still written.
void DailyBonusItemUI::UpdateUI(const RewardItemData& itemData, int day) {
    if (txtDay) txtDay->SetText(std::to_string(day + 1));
    if (imgReward)
        if (CardAsset* card = CardAsset::Load(itemData.Id)) imgReward->SetSprite(card->CardIcon());
    if (txtNumber) txtNumber->SetText("x" + std::to_string(itemData.Qty));
}

void DailyBonusItemUI::SetStatus(DailyBonusStatus status) {
    auto* animator = GetObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    if (status == DailyBonusStatus::Checked) animator->SetTrigger("Check");
    if (status == DailyBonusStatus::Focused) animator->SetTrigger("Focus");
}
