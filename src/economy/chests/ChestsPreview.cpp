/*
 * Drives the chest screens from values set in the scene, in place of the back end. Start makes
 * sure there is a player with a profile and known balances, which the later actions rely on. The
 * main path runs from the offer's pop-up through a confirmed answer to Reveal, which grants the
 * rewards and then plays the opening. The slots take a path of their own: FillSlots writes records
 * into the player's data, and RefreshSlots makes the slots read them.
 */
#include "economy/chests/ChestsPreview.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "data/records/CaravanSlotData.h"
#include "data/records/LootSlotData.h"
#include "economy/chests/ChestIds.h"
#include "economy/chests/ChestSlots.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "economy/chests/Popup_RewardCard.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"

void ChestsPreview::Describe(engine::Fields<ChestsPreview>& f) {
    f.Base<engine::Component>().Name("ChestsPreview");
    f.Add("chestId", &ChestsPreview::chestId);
    f.Add("price", &ChestsPreview::price);
    f.Add("priceType", &ChestsPreview::priceType);
    f.Add("damagedChestId", &ChestsPreview::damagedChestId);
    f.Add("damaged", &ChestsPreview::damaged);
    f.Add("unknownChestId", &ChestsPreview::unknownChestId);
    f.Add("rewards", &ChestsPreview::rewards);
    f.Add("gold", &ChestsPreview::gold);
    f.Add("diamond", &ChestsPreview::diamond);
    f.Action("OpenChest", &ChestsPreview::OpenChest);
    f.Action("OpenEmpty", &ChestsPreview::OpenEmpty);
    f.Action("ShowDamaged", &ChestsPreview::ShowDamaged);
    f.Action("ShowUnknown", &ChestsPreview::ShowUnknown);
    f.Action("ShowReward", &ChestsPreview::ShowReward);
    f.Add("lootSlots", &ChestsPreview::lootSlots);
    f.Add("caravanSlots", &ChestsPreview::caravanSlots);
    f.Action("FillSlots", &ChestsPreview::FillSlots);
}

void ChestsPreview::LootSlotEntry::Describe(engine::Fields<LootSlotEntry>& f) {
    f.Name("ChestsPreview.LootSlotEntry");
    f.Add("chestId", &LootSlotEntry::chestId);
    f.Add("keyReq", &LootSlotEntry::keyReq);
}

void ChestsPreview::CaravanSlotEntry::Describe(engine::Fields<CaravanSlotEntry>& f) {
    f.Name("ChestsPreview.CaravanSlotEntry");
    f.Add("chestId", &CaravanSlotEntry::chestId);
    f.Add("damaged", &CaravanSlotEntry::damaged);
}

void ChestsPreview::Reward::Describe(engine::Fields<Reward>& f) {
    f.Name("ChestsPreview.Reward");
    f.Add("id", &Reward::id);
    f.Add("qty", &Reward::qty);
}

// Converts the scene's entries afresh at each call, in their order, so a change to rewards shows
// at the next action.
std::vector<RewardItemData> ChestsPreview::RewardList() const {
    std::vector<RewardItemData> list;
    for (const Reward& r : rewards) list.emplace_back(r.id, r.qty);
    return list;
}

void ChestsPreview::Start() {
    // The scene stands in for a controller, which loads the card bundle the reveal reads.
    CardAsset::Cache().Load();
    if (!Player::Default()) {
        // A player of the show-case's own, never saved: the new game's records.
        Player* made = Player::Create("ChestsPreview");
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) made->LoadGame(text->Text());
        // The profile is taken from the records just loaded, so LoadGame has to run first.
        made->SetProfile(made->Data().Get<ProfileData>("Profile.Default"));
    }
    // This holds for a player that was there before as well: the scene's two amounts replace its
    // balances.
    if (auto profile = Player::Default()->Profile()) {
        profile->gold = gold;
        profile->diamond = diamond;
    }
    // The slots take the ids a conquest or caravan screen would give them; with no records they stand empty.
    RefreshSlots();
}

// Numbers the slots from 1 in the order the search returns them, so the first loot slot becomes
// Slot.Loot.1. SetSlotId looks up the record and redraws by itself, while a caravan slot takes its
// id and its record in two steps.
void ChestsPreview::RefreshSlots() {
    Player* player = Player::Default();
    std::vector<LootSlot*> loot = GetObject()->GetComponentsInChildren<LootSlot>(true);
    for (size_t i = 0; i < loot.size(); ++i) loot[i]->SetSlotId("Slot.Loot." + std::to_string(i + 1));
    std::vector<CaravanSlot*> caravans = GetObject()->GetComponentsInChildren<CaravanSlot>(true);
    for (size_t i = 0; i < caravans.size(); ++i) {
        std::string id = "Slot.Caravan." + std::to_string(i + 1);
        caravans[i]->SetId(id);
        auto record = player ? player->Data().Get<CaravanSlotData>(id) : nullptr;
        // The slot reads the record only during this call, so a plain pointer is enough; null
        // draws the slot empty.
        caravans[i]->RefreshUI(record.get());
    }
}

// Entry i goes under the id that RefreshSlots gives slot i, so the two must build their ids alike.
// An entry beyond the last slot is stored but not drawn, a slot beyond the last entry keeps the
// record it had, and an entry with an empty chest id leaves its slot empty.
void ChestsPreview::FillSlots() {
    Player* player = Player::Default();
    if (!player) return;
    for (size_t i = 0; i < lootSlots.size(); ++i) {
        auto record = std::make_shared<LootSlotData>();
        record->ChestId = lootSlots[i].chestId;
        record->KeyReq = lootSlots[i].keyReq;
        player->Data().Set("Slot.Loot." + std::to_string(i + 1), record);
    }
    for (size_t i = 0; i < caravanSlots.size(); ++i) {
        auto record = std::make_shared<CaravanSlotData>();
        record->ChestId = caravanSlots[i].chestId;
        record->Damaged = caravanSlots[i].damaged;
        player->Data().Set("Slot.Caravan." + std::to_string(i + 1), record);
    }
    RefreshSlots();
}

void ChestsPreview::OpenChest() {
    ShopItemModel offer;
    offer._itemId = chestId;
    offer._price = price;
    offer._priceType = priceType;
    // The answer may come after the scene has gone, so the callback holds a Ref it can test, where
    // a bare this could not be checked.
    engine::Ref<ChestsPreview> self(this);
    Popup_ChestInfo::Create(offer, [self](PopupResult result) {
        if (result == PopupResult::CONFIRM && self) self->Reveal();
    });
}

// Without a pop-up it returns before the grant, so the player gains nothing unseen.
void ChestsPreview::Reveal() {
    Popup_OpenChest* popup = Popup_OpenChest::Create();
    if (!popup) return;
    // Balances are taken before the grant, so the revealed currencies count up from them.
    Popup_OpenChest::CacheResources();
    Player* player = Player::Default();
    // Cards go to the player and the two currencies to the profile. A reward with another id
    // changes nothing here, yet it is still in the list handed to the opening below.
    for (const RewardItemData& reward : RewardList()) {
        if (reward.ContainsCard())
            player->AddCard(reward.Id, reward.Qty);
        else if (player->Profile() && reward.Id == "Resource.Gold")
            player->Profile()->AddGold(reward.Qty);
        else if (player->Profile() && reward.Id == "Resource.Diamond")
            player->Profile()->AddDiamond(reward.Qty);
    }
    popup->Show(ChestIds::WithLeague(chestId, 1), false);
    popup->OpenChest(RewardList(), [] {});
}

// Show is not followed by OpenChest here, which is what leaves the chest waiting.
void ChestsPreview::OpenEmpty() {
    if (Popup_OpenChest* popup = Popup_OpenChest::Create()) popup->Show(damagedChestId, true);
}

// The damage is a fraction, so 0.35 stands for 35 percent lost. No price is set on this offer.
void ChestsPreview::ShowDamaged() {
    ShopItemModel offer;
    offer._itemId = damagedChestId;
    offer._damaged = damaged;
    Popup_ChestInfo::Create(offer, [](PopupResult) {});
}

void ChestsPreview::ShowUnknown() {
    ShopItemModel offer;
    offer._itemId = unknownChestId;
    Popup_ChestInfo::Create(offer, [](PopupResult) {});
}

void ChestsPreview::ShowReward() {
    // The first reward is taken below, and front() on an empty list is undefined. The reward is
    // only shown, not granted.
    if (rewards.empty()) return;
    Popup_OpenChest::CacheResources();
    if (Popup_RewardCard* popup = Popup_RewardCard::Create()) popup->ShowReward(RewardList().front());
}
