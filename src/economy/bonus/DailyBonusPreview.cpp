/*
 * Builds a row of day widgets from the rewards set on the component. Start requests the card cache
 * and launches LayOut, which waits for the bundle, fills a DailyBonusManager and then makes the
 * widgets from that list. The manager belongs to this component, so it stays the shared instance
 * only while the component lives and no later holder is made.
 */
#include "economy/bonus/DailyBonusPreview.h"

#include "data/assets/CardAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"

void DailyBonusPreview::Reward::Describe(engine::Fields<Reward>& f) {
    f.Name("DailyBonusPreview.Reward");
    f.Add("id", &Reward::id);
    f.Add("qty", &Reward::qty);
}

void DailyBonusPreview::Describe(engine::Fields<DailyBonusPreview>& f) {
    f.Base<engine::Component>().Name("DailyBonusPreview");
    f.Add("rewards", &DailyBonusPreview::rewards);
    f.Add("daysClaimed", &DailyBonusPreview::daysClaimed);
    f.Add("itemRef", &DailyBonusPreview::itemRef);
    f.Add("container", &DailyBonusPreview::container);
}

void DailyBonusPreview::Start() {
    CardAsset::Cache().Load();
    StartRoutine(LayOut());
}

engine::Routine DailyBonusPreview::LayOut() {
    // The pictures come from the card bundle, which finishes loading on a later frame.
    while (!CardAsset::Cache().Bundle()) co_await engine::WaitFrames(1);
    // Until the bundle has arrived Manager() returns null. The list is filled before the
    // references are checked, so the rewards are available even when no widget can be made.
    _manager = std::make_unique<DailyBonusManager>();
    for (const Reward& r : rewards) _manager->AllBonus().push_back(std::make_shared<RewardItemData>(r.id, r.qty));
    if (!itemRef || !container) co_return;
    const auto& all = _manager->AllBonus();
    for (size_t day = 0; day < all.size(); ++day) {
        engine::Object* made = engine::Instantiate(itemRef, container->GetObject());
        auto* item = made ? made->GetComponentInChildren<DailyBonusItemUI>(true) : nullptr;
        // A day without a widget is passed over, so an index into Items() need not equal the day.
        if (!item) continue;
        item->UpdateUI(*all[day], int(day));
        using S = DailyBonusItemUI::DailyBonusStatus;
        int d = int(day);
        // With daysClaimed at 2, days 0 and 1 are Checked, day 2 is Focused and later ones are
        // Normal. Once it reaches the number of rewards, none is Focused.
        item->SetStatus(d < daysClaimed ? S::Checked : d == daysClaimed ? S::Focused : S::Normal);
        _items.emplace_back(item);
    }
}
