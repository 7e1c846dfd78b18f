/*
 * Fills one quest row from the player's record and carries its claim through. Change events arrive
 * from `QuestManager` by id, and a matching one makes the row read the record again, so the row
 * itself stores little more than the id, which has to be set before a refresh can find anything. A
 * claim runs from the button to the reward hook, then to `OnPopupClosed`, which asks the panel to
 * fly stars that add the points to the chest.
 */
#include "economy/quests/QuestItemUI.h"

#include "data/assets/CardAsset.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/QuestNotificationUI.h"
#include "economy/quests/QuestRewardHooks.h"
#include "economy/quests/Sidebar_Quest.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void QuestItemUI::Describe(engine::Fields<QuestItemUI>& f) {
    f.Base<engine::Component>().Name("QuestItemUI");
    f.Add("txtName", &QuestItemUI::txtName);
    f.Add("txtProgress", &QuestItemUI::txtProgress);
    f.Add("progressObject", &QuestItemUI::progressObject);
    f.Add("sliProgress", &QuestItemUI::sliProgress);
    f.Add("btnClaim", &QuestItemUI::btnClaim);
    f.Add("txtReward", &QuestItemUI::txtReward);
    f.Add("imageReward", &QuestItemUI::imageReward);
    f.Add("txtQuestPoint", &QuestItemUI::txtQuestPoint);
    f.Add("QuestId", &QuestItemUI::_questId);
    f.Action("OnClaimButtonClicked", &QuestItemUI::OnClaimButtonClicked);
}

void QuestItemUI::Awake() { Listen(); }

void QuestItemUI::Start() { Listen(); }

void QuestItemUI::Listen() {
    // A row hidden before it ever started would miss its start, so it
    // listens from the moment it wakes (and once more at start, should the
    // manager have come later).
    if (_listening) return;
    if (QuestManager* manager = QuestManager::Instance()) {
        manager->AddOnQuestChangedListener(this, [this](const std::string& id) { OnQuestChanged(id); });
        // The flag is set only once a manager was found, so a miss in `Awake` leaves `Start` free
        // to try again, while a success there keeps `Start` from adding a second listener.
        _listening = true;
    }
}

void QuestItemUI::OnQuestChanged(const std::string& questId) {
    // The manager sends each changed id to all its listeners, so a row has to drop the ids of its
    // neighbours.
    if (questId == _questId) RefreshUI();
}

// Rebuilds the whole row. Past the empty check `quest` is known to be non-null, which the direct
// member reads below depend on.
void QuestItemUI::RefreshUI() {
    std::shared_ptr<QuestData> quest = QuestManager::GetQuest(_questId);
    if (QuestManager::IsEmpty(quest.get())) {
        GetObject()->SetActive(false);
        return;
    }
    // An earlier refresh may have hidden the row while its slot was empty, so a filled slot has to
    // switch it on again.
    GetObject()->SetActive(true);
    if (auto* name = txtName.Get()) {
        name->SetPhraseName(quest->Key);
        name->SetParams({std::to_string(quest->TargetValue)});
    }
    RefreshValue();
    if (auto* points = txtQuestPoint.Get()) points->SetText(std::to_string(quest->QuestPoint));
    if (auto* reward = txtReward.Get()) reward->SetText(std::to_string(quest->Reward ? quest->Reward->Qty : 0));

    // The claim button and the progress display take turns: exactly one of the two is meant to
    // show, decided by `Completed`.
    bool completed = QuestManager::Completed(quest.get());
    if (auto* claim = btnClaim.Get()) claim->GetObject()->SetActive(completed);
    if (auto* progress = progressObject.Get()) progress->SetActive(!completed);

    if (!quest->Reward) return;
    std::string rewardId = quest->Reward->Id;
    CardAsset* card = CardAsset::Load(rewardId);
    // The search finds "Card" anywhere in the id. "Card.Swordsman" with rarity Common therefore
    // ends up with the asset "AnyCard.Common", while an id without that word keeps the asset
    // loaded under its own name.
    if (card && rewardId.find("Card") != std::string::npos) {
        // A particular card is shown as the generic card of its rarity.
        switch (card->Rarity) {
            case CardRarity::Common:
                card = CardAsset::Load("AnyCard.Common");
                break;
            case CardRarity::Rare:
                card = CardAsset::Load("AnyCard.Rare");
                break;
            case CardRarity::Epic:
                card = CardAsset::Load("AnyCard.Epic");
                break;
            default:
                // With no generic card for the rarity, the image keeps the sprite it already had.
                card = nullptr;
                break;
        }
    }
    if (card)
        if (auto* image = imageReward.Get())
            if (engine::Sprite* icon = card->CardIcon()) image->SetSprite(icon);
}

// Can be called alone, so it fetches the record itself and checks for null again.
void QuestItemUI::RefreshValue() {
    std::shared_ptr<QuestData> quest = QuestManager::GetQuest(_questId);
    if (!quest) return;
    if (auto* progress = txtProgress.Get())
        progress->SetTexts({std::to_string(quest->Value), std::to_string(quest->TargetValue)});
    bool completed = QuestManager::Completed(quest.get());
    if (auto* claim = btnClaim.Get()) claim->GetObject()->SetActive(completed);
    if (auto* slider = sliProgress.Get()) {
        // The slider takes a share from 0 to 1: 1 of 3 gives about 0.33, and 7 of 5 is held at 1.
        // A target of 0 counts as full, which also avoids dividing by zero.
        float v = quest->Value > quest->TargetValue ? 1.f
                  : quest->TargetValue != 0 ? static_cast<float>(quest->Value) / static_cast<float>(quest->TargetValue)
                                            : 1.f;
        slider->SetValue(v);
    }
}

void QuestItemUI::OnClaimButtonClicked() {
    // Switched off before anything else, so that a second click during the reveal cannot start
    // another claim.
    if (auto* claim = btnClaim.Get()) claim->SetInteractable(false);
    std::shared_ptr<QuestData> quest = QuestManager::GetQuest(_questId);
    if (!quest) return;
    // Kept in the row because the reveal may close much later, when the record may already hold
    // something else.
    cacheQuestPoint = quest->QuestPoint;
    // The closure holds a `Ref` and not a bare `this`, since the row may be gone by the time the
    // reveal is closed; `Get` is then checked before use.
    engine::Ref<QuestItemUI> self(this);
    auto closed = [self] {
        if (QuestItemUI* row = self.Get()) row->OnPopupClosed();
    };
    // Without a hook or a reward the closing step runs at once, inside this call.
    if (QuestRewardHooks::showReward && quest->Reward)
        QuestRewardHooks::showReward(*quest->Reward, closed);
    else
        closed();
    if (QuestNotificationUI* notices = QuestNotificationUI::Instance()) notices->RemoveQuestNotification(_questId);
}

void QuestItemUI::OnPopupClosed() {
    if (Sidebar_Quest* panel = Sidebar_Quest::Instance())
        panel->SpawnFlyingStar(cacheQuestPoint, GetTransform()->Position());
}
