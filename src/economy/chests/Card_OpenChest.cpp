/*
 * Fills one revealed reward card and drives its timelines. SetupCard sends a reward either to the
 * currency path or to the card path; both fill the texts and pictures, and ask MakeBar for a
 * progress bar to place under progressNode. The bar made is then handed to OpenChestInfo, whose
 * actions start it and finally destroy the card. The currency path also reads and raises balances
 * cached in Popup_OpenChest, so the order in which currency cards are set up decides where each
 * bar starts.
 */
#include "economy/chests/Card_OpenChest.h"

#include "data/assets/CardAsset.h"
#include "data/assets/LookAssets.h"
#include "data/economy/CardDisplayModel.h"
#include "economy/chests/ChestIds.h"
#include "economy/chests/Popup_OpenChest.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalBehaviour.h"

namespace {
// The phrase goes to the LocalBehaviour beside the text, not to the text itself. A null text, or
// one without that component, is left as it is.
void SetPhrase(engine::Text* text, const std::string& phrase) {
    if (!text) return;
    if (auto* local = text->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
        local->SetPhraseName(phrase);
}

void SetPhrase(engine::Text* text, const std::string& phrase, const std::vector<std::string>& params) {
    if (!text) return;
    if (auto* local = text->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>()) {
        local->SetPhraseName(phrase);
        local->SetParams(params);
    }
}

// Ties a currency id to what its card needs. The icon is a pointer to member, so one static table
// serves every card instance; the cache points at the popup's own counter, so writing through it
// changes what later cards read.
struct ResourceRow {
    const char* id;
    engine::Ref<engine::Sprite> Card_OpenChest::*icon;
    const char* caption;
    int* cache;
};
}  // namespace

void OpenChestInfo::Describe(engine::Fields<OpenChestInfo>& f) {
    f.Base<engine::Component>().Name("OpenChestInfo");
    f.Add("bar", &OpenChestInfo::bar);
    f.Action("ShowBarInfo", &OpenChestInfo::ShowBarInfo);
    f.Action("OnHidingCompleted", &OpenChestInfo::OnHidingCompleted);
}

// The bar is null when the reward got none, for example an unknown card; then nothing starts.
void OpenChestInfo::ShowBarInfo() {
    if (OpenChestProgressBar* b = bar.Get()) b->StartAnimation();
}

// Destroys the parent object so that whatever wraps the card goes with it. Without a parent, only
// this object is destroyed.
void OpenChestInfo::OnHidingCompleted() {
    engine::Transform* parent = GetObject()->GetTransform()->Parent();
    engine::Object::Destroy(parent ? parent->GetObject() : GetObject());
}

// The member bar is left out of this list because it is filled at run time from the bar that
// MakeBar creates.
void Card_OpenChest::Describe(engine::Fields<Card_OpenChest>& f) {
    f.Base<engine::Component>().Name("Card_OpenChest");
    f.Add("imgCard", &Card_OpenChest::imgCard);
    f.Add("imgCardBack", &Card_OpenChest::imgCardBack);
    f.Add("imgBackMask", &Card_OpenChest::imgBackMask);
    f.Add("txtName", &Card_OpenChest::txtName);
    f.Add("txtRarity", &Card_OpenChest::txtRarity);
    f.Add("txtLevel", &Card_OpenChest::txtLevel);
    f.Add("txtCount", &Card_OpenChest::txtCount);
    f.Add("progressNode", &Card_OpenChest::progressNode);
    f.Add("progressBarCardRef", &Card_OpenChest::progressBarCardRef);
    f.Add("progressBarResourceRef", &Card_OpenChest::progressBarResourceRef);
    f.Add("sprGoldIcon", &Card_OpenChest::sprGoldIcon);
    f.Add("sprDiamondIcon", &Card_OpenChest::sprDiamondIcon);
    f.Add("sprDarkSoulIcon", &Card_OpenChest::sprDarkSoulIcon);
    f.Add("sprFameIcon", &Card_OpenChest::sprFameIcon);
    f.Add("sprGoldIngot", &Card_OpenChest::sprGoldIngot);
    f.Add("sprHonor", &Card_OpenChest::sprHonor);
    f.Add("hideTimeLine", &Card_OpenChest::hideTimeLine);
    f.Add("director", &Card_OpenChest::director);
    f.Add("chestInfo", &Card_OpenChest::chestInfo);
    f.Action("Hide", &Card_OpenChest::Hide);
}

// The comparison is strict, so at the settle point itself, or without a director, there is nothing
// left to skip.
bool Card_OpenChest::CanSkipAnim() const { return director && director->time() < kSkipTime; }

// Sets the time without checking it. Ask CanSkipAnim first: at 0.5 s this jumps forward to 1.4 s,
// but at 2 s it would move the timeline back.
void Card_OpenChest::SkipAnim() {
    if (director) director->SetTime(kSkipTime);
}

// Reuses the entry's director by swapping its clip. Both references are tested first, so a missing
// hide clip leaves the entry clip in place.
void Card_OpenChest::Hide() {
    if (!director || !hideTimeLine) return;
    director->clip = hideTimeLine;
    director->Play();
}

// Returns null when the template or node is missing or the copy holds no bar. In that last case
// the copy is destroyed, so no stray object stays under progressNode.
OpenChestProgressBar* Card_OpenChest::MakeBar(const engine::Ref<engine::Template>& ref) {
    if (!ref || !progressNode) return nullptr;
    engine::Object* made = engine::Instantiate(ref, progressNode->GetObject());
    auto* made_bar = made ? made->GetComponentInChildren<OpenChestProgressBar>(true) : nullptr;
    if (!made_bar && made) engine::Object::Destroy(made);
    return made_bar;
}

void Card_OpenChest::SetupCard(const RewardItemData& item) {
    // A substring test, so it takes both "Resource.Gold" and "EventResource.Fame".
    if (item.Id.find("Resource") != std::string::npos)
        SetupResource(item);
    else
        SetupCardReward(item);
    // Must follow the setup, which is what creates the bar; earlier, the timeline would be given a
    // null or previous one.
    if (chestInfo) chestInfo->bar = bar;
}

// With 500 gold cached and 120 received, the bar runs from 500 to 620 and the cache becomes 620,
// where the next gold card starts. A currency not in the table still shows its amount, with an
// empty caption and a bar from 0 without an icon.
void Card_OpenChest::SetupResource(const RewardItemData& item) {
    static const ResourceRow rows[] = {
        {"Resource.Diamond", &Card_OpenChest::sprDiamondIcon, "popup.open_chest.your_diamond",
         &Popup_OpenChest::CacheDiamond},
        {"Resource.Gold", &Card_OpenChest::sprGoldIcon, "popup.open_chest.your_gold", &Popup_OpenChest::CacheGold},
        {"EventResource.DarkSoul", &Card_OpenChest::sprDarkSoulIcon, "popup.open_chest.your_dark_soul",
         &Popup_OpenChest::CacheDarkSoul},
        {"EventResource.Fame", &Card_OpenChest::sprFameIcon, "popup.open_chest.your_fame", &Popup_OpenChest::CacheFame},
        {"EventResource.GoldIngot", &Card_OpenChest::sprGoldIngot, "popup.open_chest.your_gold_ingot",
         &Popup_OpenChest::CacheGoldIngot},
        // No honor balance is kept, so the honor bar counts from the cache as it stands.
        {"Resource.Honor", &Card_OpenChest::sprHonor, "popup.open_chest.your_honor", &Popup_OpenChest::CacheHonor},
    };
    const ResourceRow* row = nullptr;
    for (const ResourceRow& r : rows)
        if (item.Id == r.id) row = &r;

    CardAsset* asset = ChestIds::FindCard(item.Id);
    if (imgCard) imgCard->SetSprite(asset ? asset->CardIcon() : nullptr);
    // Currencies have no rarity of their own here, so they all wear the common troop frame.
    RarityInfoAsset* look = RarityInfoAsset::LoadAsset("Rarity.Common.Troop");
    engine::Sprite* back = look ? look->CardBack.Get() : nullptr;
    if (imgCardBack) imgCardBack->SetSprite(back);
    if (imgBackMask) imgBackMask->SetSprite(back);

    SetPhrase(txtName.Get(), asset ? asset->displayName : "");
    SetPhrase(txtLevel.Get(), row ? row->caption : "");
    SetPhrase(txtRarity.Get(), "card.resource_card");
    if (txtCount) txtCount->SetText("+" + std::to_string(item.Qty));

    // Read before the cache is raised below; otherwise the bar would start at its own target.
    int from = row ? *row->cache : 0;
    if (OpenChestProgressBar* made = MakeBar(progressBarResourceRef)) {
        made->currentValue = from;
        made->targetValue = from + item.Qty;
        made->SetSprite(row ? (this->*(row->icon)).Get() : nullptr);
        bar = engine::Ref<OpenChestProgressBar>(made);
    }
    // Runs even when no bar was made, so later cards still count from the right balance.
    if (row && row->cache != &Popup_OpenChest::CacheHonor) *row->cache += item.Qty;
}

// FindCard is tested first, so an id that is not plain or not shipped never reaches
// CardDisplayModel. Without a model the card shows the unknown phrase and the quantity, and gets
// no bar.
void Card_OpenChest::SetupCardReward(const RewardItemData& item) {
    std::shared_ptr<CardDisplayModel> model = ChestIds::FindCard(item.Id) ? CardDisplayModel::Create(item.Id) : nullptr;
    if (!model) {
        engine::log::Warn("chests", "no shipped card '{}' to reveal", item.Id);
        SetPhrase(txtName.Get(), "chest.unknown_reward");
        if (txtCount) txtCount->SetText("x" + std::to_string(item.Qty));
        return;
    }
    if (imgCard) imgCard->SetSprite(model->cardIcon.Get());
    SetPhrase(txtName.Get(), model->name);
    // The model's count already includes this reward. Level 1 with 5 held and 5 received means
    // none were held before, so the card is new; with 12 held, the level is shown instead.
    if (model->level == 1 && item.Qty == model->cardCount)
        SetPhrase(txtLevel.Get(), "card.unlocked");
    else
        SetPhrase(txtLevel.Get(), "common.level_with_param", {std::to_string(model->level)});

    const char* rarity = "card.common_card";
    switch (model->rarity) {
        case CardRarity::Rare:
            rarity = "card.rare_card";
            break;
        case CardRarity::Epic:
            rarity = "card.epic_card";
            break;
        case CardRarity::Legendary:
            rarity = "card.legendary_card";
            break;
        default:
            break;
    }
    SetPhrase(txtRarity.Get(), rarity);
    if (txtCount) txtCount->SetText("x" + std::to_string(item.Qty));

    // Builds a key of the same form as "Rarity.Common.Troop"; any type other than Troop takes the
    // Hero frame. If no such asset loads, frame and text colour stay as they were.
    std::string kind = model->charType == CharType::Troop ? ".Troop" : ".Hero";
    if (RarityInfoAsset* look = RarityInfoAsset::LoadAsset("Rarity." + RarityName(model->rarity) + kind)) {
        if (imgCardBack) imgCardBack->SetSprite(look->CardBack.Get());
        if (imgBackMask) imgBackMask->SetSprite(look->CardBack.Get());
        if (txtRarity) txtRarity->SetColor(look->TextColor);
    }

    if (OpenChestProgressBar* made = MakeBar(progressBarCardRef)) {
        // Takes the reward back off to find the start: 12 held after receiving 5 runs the bar from
        // 7 to 12.
        made->currentValue = model->cardCount - item.Qty;
        made->targetValue = model->cardCount;
        if (CardUpgradeData* next = model->GetNextLevelData()) {
            made->requiredValue = next->CardReq;
        } else {
            // No next level exists, so the progress text gives way to the maximum-level label.
            made->requiredValue = 1;
            if (made->txtProgress) made->txtProgress->GetObject()->SetActive(false);
            if (made->txtMaxLevel) made->txtMaxLevel->GetObject()->SetActive(true);
        }
        bar = engine::Ref<OpenChestProgressBar>(made);
    }
}

void Card_Summary::Describe(engine::Fields<Card_Summary>& f) {
    f.Base<engine::Component>().Name("Card_Summary");
    f.Add("imgCard", &Card_Summary::imgCard);
    f.Add("imgMask", &Card_Summary::imgMask);
    f.Add("txtNumber", &Card_Summary::txtNumber);
}
