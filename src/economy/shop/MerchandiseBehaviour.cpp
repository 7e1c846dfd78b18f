/*
 * Shows a single offer as locked, sold out, purchased or for sale, and carries out its purchase.
 * Start fetches the player's record for the offer, and both the display and the purchase then work
 * on that one shared record. A successful purchase marks the record and redraws from it.
 */
#include "economy/shop/MerchandiseBehaviour.h"

#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/records/MerchandiseData.h"
#include "data/records/RewardItemData.h"
#include "economy/cards/CardDisplayVariants.h"
#include "engine/core/Fields.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/widgets/TextDisplays.h"

namespace Merchandise {
// The checks come before any change, and the goods are granted only after the gold is taken: with
// a price of 100 and 80 gold it returns false with nothing spent. SpendGold may still refuse,
// which also ends the purchase. The Purchased mark makes a second call return false at the first
// line.
bool Buy(MerchandiseData& merchandise) {
    if (merchandise.Purchased) return false;
    Player* player = Player::Default();
    if (!player || !player->Profile() || player->Gold() < merchandise.Price) return false;
    if (!player->Profile()->SpendGold(merchandise.Price, "Unknown")) return false;
    player->ReceiveRewards({std::make_shared<RewardItemData>(merchandise.Id, merchandise.Qty)});
    merchandise.Purchased = true;
    return true;
}
}  // namespace Merchandise

void MerchandiseBehaviour::Describe(engine::Fields<MerchandiseBehaviour>& f) {
    f.Base<engine::Component>().Name("MerchandiseBehaviour");
    f.Add("merchandiseId", &MerchandiseBehaviour::merchandiseId);
    f.Add("lockNode", &MerchandiseBehaviour::lockNode);
    f.Add("unlockNode", &MerchandiseBehaviour::unlockNode);
    f.Add("cardDisplay", &MerchandiseBehaviour::cardDisplay);
    f.Add("txtPrice", &MerchandiseBehaviour::txtPrice);
    f.Add("campaignIdRequired", &MerchandiseBehaviour::campaignIdRequired);
    f.Action("Buy", &MerchandiseBehaviour::Buy);
}

void MerchandiseBehaviour::Start() {
    // Looked up once; later redraws use this pointer and do not search by id again.
    _merchandise = Player::GetData<MerchandiseData>(merchandiseId);
    RefreshUI();
}

void MerchandiseBehaviour::RefreshUI() {
    // An offer with no campaign id is open from the start.
    bool unlocked = campaignIdRequired.empty() || CampaignData::CheckChapterCompleted(campaignIdRequired);
    if (lockNode) lockNode->SetActive(!unlocked);
    if (unlockNode) unlockNode->SetActive(unlocked);
    // A locked offer leaves card and price untouched; they are filled by the first RefreshUI that
    // finds it unlocked.
    if (!unlocked) return;
    // The price text has two writers: this localizer on the same object, for the sold-out and
    // purchased phrases, and SetText, for the number.
    auto* local = txtPrice ? txtPrice->GetComponent<Qirv::Localization::LocalBehaviour>() : nullptr;
    if (!_merchandise) {
        // No record: nothing is on sale here.
        if (cardDisplay) cardDisplay->GetObject()->SetActive(false);
        if (local) {
            local->SetEnabled(true);
            local->SetPhraseName("shop.merchandise.sold_out");
        }
        return;
    }
    if (cardDisplay) {
        cardDisplay->GetObject()->SetActive(true);
        cardDisplay->Setup(_merchandise->Id);
        if (cardDisplay->txtNumber) cardDisplay->txtNumber->SetText(std::to_string(_merchandise->Qty));
    }
    if (_merchandise->Purchased) {
        if (local) {
            local->SetEnabled(true);
            local->SetPhraseName("common.purchased");
        }
    } else {
        // The localizer is switched off first so that it does not put a phrase over the price
        // written next.
        if (local) local->SetEnabled(false);
        if (txtPrice) txtPrice->SetText(std::to_string(_merchandise->Price) + " <sprite name=gold>");
    }
}

void MerchandiseBehaviour::Buy() {
    if (!_merchandise) return;
    // A refused purchase changes nothing, so there is nothing to redraw.
    if (Merchandise::Buy(*_merchandise)) RefreshUI();
}
