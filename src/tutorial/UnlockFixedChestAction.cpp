/*
 * Entering the state runs the whole step: it builds a chest popup from the content fields and
 * records the claim without waiting for an answer. The popup's answer comes back later through a
 * callback, which alone leads to the opening.
 */
#include "tutorial/UnlockFixedChestAction.h"

#include <memory>

#include "data/player/Player.h"
#include "data/records/RewardCacheData.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "engine/core/Fields.h"

// targetChest picks the chest both popups show, while targetPackage is only the key the claim is
// stored under.
void UnlockFixedChestAction::Describe(engine::Fields<UnlockFixedChestAction>& f) {
    f.Base<engine::StateMachineBehaviour>().Name("UnlockFixedChestAction");
    f.Add("_popupChestInfoRef", &UnlockFixedChestAction::_popupChestInfoRef);
    f.Add("targetChest", &UnlockFixedChestAction::targetChest);
    f.Add("targetPackage", &UnlockFixedChestAction::targetPackage);
}

void UnlockFixedChestAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    ShopItemModel model;
    model._itemId = targetChest;
    engine::Ref<UnlockFixedChestAction> self(this);
    Popup_ChestInfo* popup = Popup_ChestInfo::Create(
        model,
        [self](PopupResult result) {
            // The step may be gone with its tutorial by the time the player answers.
            if (UnlockFixedChestAction* step = self.Get()) step->OnInfoPopupConfirmed(result);
        },
        _popupChestInfoRef.Get());
    // Only opening the chest leaves it.
    if (popup && popup->CloseButton()) popup->CloseButton()->GetObject()->SetActive(false);
    // Runs even when no popup was created, and a later answer other than CONFIRM doesn't undo it;
    // without a default player no claim is recorded.
    if (Player* player = Player::Default()) {
        auto claimed = std::make_shared<RewardCacheData>();
        claimed->Claimed = true;
        player->Data().Set<RewardCacheData>(targetPackage, claimed);
    }
}

// Any result but CONFIRM ends here, with the chest unopened.
void UnlockFixedChestAction::OnInfoPopupConfirmed(PopupResult popupResult) {
    if (popupResult != PopupResult::CONFIRM) return;
    if (Popup_OpenChest* popup = Popup_OpenChest::Create()) popup->Show(targetChest, true);
}
