/*
 * Draws one achievement line as a row and handles its claim. SetModel attaches the row to a line
 * and draws it once; after that the line's refresh listener calls OnRefresh, which derives target,
 * progress, reward, level and button state from the model again. OnClaimClick runs the other way:
 * it tells the row's own listeners first, then the model, the manager and the player's records.
 */
#include "economy/quests/AchievementItemUI.h"

#include "data/player/Player.h"
#include "data/records/RewardCacheData.h"
#include "data/rules/GameRules.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/achievement/AchievementManager.h"
#include "foundation/time/ServerTime.h"
#include "scenes/hud/MainHud.h"

using Qirv::Achievement::AchievementManager;
using Status = Qirv::Achievement::AchievementModel::ElementStatus;

void AchievementItemUI::Describe(engine::Fields<AchievementItemUI>& f) {
    f.Base<engine::Component>().Name("AchievementItemUI");
    f.Add("background", &AchievementItemUI::background);
    f.Add("imgIcon", &AchievementItemUI::imgIcon);
    f.Add("txtName", &AchievementItemUI::txtName);
    f.Add("txtProgress", &AchievementItemUI::txtProgress);
    f.Add("sliProgress", &AchievementItemUI::sliProgress);
    f.Add("txtClaim", &AchievementItemUI::txtClaim);
    f.Add("btnClaim", &AchievementItemUI::btnClaim);
    f.Add("txtReward", &AchievementItemUI::txtReward);
    f.Add("txtLevel", &AchievementItemUI::txtLevel);
    f.Add("colorNormal", &AchievementItemUI::colorNormal);
    f.Add("colorClaimed", &AchievementItemUI::colorClaimed);
    f.Action("OnClaimClick", &AchievementItemUI::OnClaimClick);
}

// A null line is stored but draws nothing, so the widgets keep what they showed before. The icon
// is set only here, because OnRefresh does not touch it.
void AchievementItemUI::SetModel(std::shared_ptr<Model> line) {
    model = std::move(line);
    if (!model) return;
    // The row owns its listener: a closed panel's rows leave the line alone.
    model->SetRefreshListener(this, [this] { OnRefresh(); });
    if (auto* icon = imgIcon.Get(); icon && model->Asset() && model->Asset()->Icon)
        icon->SetSprite(model->Asset()->Icon.Get());
    OnRefresh();
}

void AchievementItemUI::SetCurrentLevel(int level) {
    curLevel = level;
    if (auto* text = txtLevel.Get()) {
        int steps = model ? static_cast<int>(model->Elements().size()) : 0;
        text->SetTexts({std::to_string(curLevel), std::to_string(steps)});
    }
}

void AchievementItemUI::OnRefresh() {
    if (!model) return;
    Model::Element* step = model->Current();
    int target = step ? step->Value() : 0;
    const Qirv::Achievement::AchievementReward* reward =
        step && step->Asset() && !step->Asset()->Reward.empty() ? &step->Asset()->Reward.front() : nullptr;

    // A missing step gives target 0, which would leave the slider an empty range, so the maximum
    // falls back to 1. The maximum is set before the value so that the value is not applied
    // against the previous step's range.
    if (auto* slider = sliProgress.Get()) {
        slider->maxValue = static_cast<float>(target > 0 ? target : 1);
        slider->SetValue(static_cast<float>(model->Value()));
    }
    if (auto* name = txtName.Get()) {
        if (auto* group = model->Asset()) name->SetPhraseName(group->DisplayName);
        name->SetParams({std::to_string(target)});
    }
    if (auto* progress = txtProgress.Get())
        progress->SetTexts({std::to_string(model->Value()), std::to_string(target)});
    if (auto* text = txtReward.Get()) {
        text->SetTemplate("{0} " + (reward ? GameUtils::GetResource_IconFontString(reward->Id) : std::string()));
        text->SetText(reward ? std::to_string(reward->Qty) : "");
    }
    bool claimed = step && step->Status() == Status::Claimed;
    if (auto* label = txtClaim.Get()) label->SetPhraseName(claimed ? "battle.claimed" : "battle.claim");
    if (auto* claim = btnClaim.Get()) claim->GetObject()->SetActive(step && step->Status() == Status::Done);

    // Counts claimed steps from the start and stops at the first other status: Claimed, Claimed,
    // Done gives 2, while Claimed, Done, Claimed gives 1. The result replaces whatever level the
    // row held.
    int leading = 0;
    for (const auto& e : model->Elements()) {
        if (e->Status() != Status::Claimed) break;
        ++leading;
    }
    SetCurrentLevel(leading);
    if (auto* bg = background.Get()) bg->SetColor(claimed ? colorClaimed : colorNormal);
}

// Searches for the first Done step in list order instead of asking Current(); with Claimed, Done,
// Done it picks the second. With no Done step the click changes nothing.
void AchievementItemUI::OnClaimClick() {
    if (!model) return;
    std::shared_ptr<Model::Element> found;
    for (const auto& e : model->Elements())
        if (e->Status() == Status::Done) {
            found = e;
            break;
        }
    if (!found) return;
    // Raises the shown level at once, say from 2 to 3; the next OnRefresh recounts it from the
    // statuses, so the increment does not pile up. The listeners are invoked before Claim(), while
    // the found step is still Done.
    SetCurrentLevel(curLevel + 1);
    onClaimed.Invoke(model.get());
    model->Claim();
    if (AchievementManager* manager = AchievementManager::Instance()) manager->ClaimAchievement(found->Id());
    // The claim is kept with the player's records under the step's id, which
    // every check of the deeds reads: a line's steps built afresh in this run
    // come back claimed. Loading a save keeps no such record, so the next
    // start of the game announces and pays a claimed deed again.
    if (Player* player = Player::Default()) {
        auto record = std::make_shared<RewardCacheData>();
        record->Claimed = true;
        record->Date = Qirv::PlayFab::ServerTime::Now();
        player->Data().Set<RewardCacheData>(found->Id(), record);
    }
    // Reads only the first reward, as the row's text does. A missing asset or an empty reward list
    // gives 0, and then no diamonds fly.
    const auto* asset = found->Asset();
    int diamonds = asset && !asset->Reward.empty() ? asset->Reward.front().Qty : 0;
    if (diamonds > 0)
        if (MainHud* hud = MainHud::Default()) hud->ShowFlyingDiamond(diamonds, GetTransform()->Position());
}
