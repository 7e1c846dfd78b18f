#include "economy/chests/ChestsPreview.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "economy/chests/ChestIds.h"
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
}

void ChestsPreview::Reward::Describe(engine::Fields<Reward>& f) {
    f.Name("ChestsPreview.Reward");
    f.Add("id", &Reward::id);
    f.Add("qty", &Reward::qty);
}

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
        made->SetProfile(made->Data().Get<ProfileData>("Profile.Default"));
    }
    if (auto profile = Player::Default()->Profile()) {
        profile->gold = gold;
        profile->diamond = diamond;
    }
}

void ChestsPreview::OpenChest() {
    ShopItemModel offer;
    offer._itemId = chestId;
    offer._price = price;
    offer._priceType = priceType;
    engine::Ref<ChestsPreview> self(this);
    Popup_ChestInfo::Create(offer, [self](PopupResult result) {
        if (result == PopupResult::CONFIRM && self) self->Reveal();
    });
}

void ChestsPreview::Reveal() {
    Popup_OpenChest* popup = Popup_OpenChest::Create();
    if (!popup) return;
    // Balances are taken before the grant, so the revealed currencies count up from them.
    Popup_OpenChest::CacheResources();
    Player* player = Player::Default();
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

void ChestsPreview::OpenEmpty() {
    if (Popup_OpenChest* popup = Popup_OpenChest::Create()) popup->Show(damagedChestId, true);
}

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
    if (rewards.empty()) return;
    Popup_OpenChest::CacheResources();
    if (Popup_RewardCard* popup = Popup_RewardCard::Create()) popup->ShowReward(RewardList().front());
}
