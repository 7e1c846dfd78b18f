/*
 * Reacts to a completed notification by showing the information pop-up for targetChest, then the
 * opening pop-up for the same chest if the answer is CONFIRM. OnNotify looks up the receiver and
 * forwards to OnNotifyChanged, which keeps its claim marker in the player's data under
 * targetPackage. The answer arrives later, through a callback into OnInfoPopupConfirmed.
 */
#include "economy/chests/OpenStarterChestAction.h"

#include "data/player/Player.h"
#include "data/records/RewardCacheData.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "engine/core/Fields.h"
#include "foundation/notification/NcHandler.h"
#include "foundation/notification/NcReceiver.h"

void OpenStarterChestAction::Describe(engine::Fields<OpenStarterChestAction>& f) {
    f.Base<engine::Component>().Name("OpenStarterChestAction");
    f.Add("_popupOpenChestRef", &OpenStarterChestAction::_popupOpenChestRef);
    f.Add("targetChest", &OpenStarterChestAction::targetChest);
    f.Add("targetPackage", &OpenStarterChestAction::targetPackage);
    f.Action("OnNotify", &OpenStarterChestAction::OnNotify);
}

void OpenStarterChestAction::OnNotify(bool completed) {
    auto* receiver = GetObject()->GetComponent<Qirv::Notification::NcReceiver>();
    OnNotifyChanged(receiver, receiver ? receiver->Handler() : nullptr, completed);
}

void OpenStarterChestAction::OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler*,
                                             bool completed) {
    // A false result leaves the marker untouched, so a later true one can still make the offer.
    if (!completed) return;
    Player* player = Player::Default();
    if (!player) return;
    auto marker = player->Data().Get<RewardCacheData>(targetPackage);
    // A player with no record under targetPackage counts as not yet claimed.
    if (marker && marker->Claimed) {
        if (receiver) engine::Object::Destroy(receiver->GetObject());
        return;
    }
    ShopItemModel model;
    model._itemId = targetChest;
    engine::Ref<OpenStarterChestAction> self(this);
    Popup_ChestInfo* popup = Popup_ChestInfo::Create(model, [self](PopupResult result) {
        // The reaction may be gone with its scene by the time the player answers.
        if (OpenStarterChestAction* alive = self.Get()) alive->OnInfoPopupConfirmed(result);
    });
    if (popup && popup->CloseButton()) popup->CloseButton()->GetObject()->SetActive(false);
    // Written without waiting for the answer, so a second completed notification takes the branch
    // above instead of stacking another pop-up.
    auto claimed = std::make_shared<RewardCacheData>();
    claimed->Claimed = true;
    player->Data().Set<RewardCacheData>(targetPackage, claimed);
}

void OpenStarterChestAction::OnInfoPopupConfirmed(PopupResult result) {
    if (result != PopupResult::CONFIRM) return;
    Popup_OpenChest* popup = Popup_OpenChest::Create(_popupOpenChestRef.Get());
    // The true makes the opening record the player's balances as it begins, which the resource
    // cards later count up from.
    if (popup) popup->Show(targetChest, true);
}
