/*
 * Shows one campaign stage and hands the Fight click back to whoever opened the window.
 * ShowWithStage keeps the stage data and the callback, then fills the window from them in one
 * pass. The stage's score drives most of it: the star colours, and whether each reward is listed
 * or marked as claimed.
 */
#include "modes/inbox/Popup_Stage.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "foundation/localization/LocalBehaviour.h"
#include "modes/campaign/StageNode.h"
#include "modes/stageinfo/StageInfo_CardBar.h"

namespace {
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}
}  // namespace

void Popup_Stage::Describe(engine::Fields<Popup_Stage>& f) {
    f.Base<Popup>().Name("Popup_Stage");
    f.Add("_stageInfoCardBar", &Popup_Stage::_stageInfoCardBar);
    f.Add("_imgStage", &Popup_Stage::_imgStage);
    f.Add("_stars", &Popup_Stage::_stars);
    f.Add("_txtWarning", &Popup_Stage::_txtWarning);
    f.Add("_btnFight", &Popup_Stage::_btnFight);
    f.Add("_stageRewardItemUIRef", &Popup_Stage::_stageRewardItemUIRef);
    f.Add("_rewardNode", &Popup_Stage::_rewardNode);
    f.Add("_rewardNode3Star", &Popup_Stage::_rewardNode3Star);
    f.Add("_claimedNode", &Popup_Stage::_claimedNode);
    f.Add("_claimedNode3Star", &Popup_Stage::_claimedNode3Star);
    f.Add("_enableStarColor", &Popup_Stage::_enableStarColor);
    f.Add("_disableStarColor", &Popup_Stage::_disableStarColor);
    f.Action("OnFightButtonClick", &Popup_Stage::OnFightButtonClick);
}

void Popup_Stage::ShowWithStage(std::shared_ptr<StageNodeData> stageNodeData, const std::string& displayName,
                                engine::Ref<engine::Sprite> sprite, engine::Ref<engine::Template> hintRef,
                                bool unlocked, std::function<void()> fightCallback) {
    Popup::Show();
    _fightCallback = std::move(fightCallback);
    _stageNodeData = std::move(stageNodeData);
    _hintRef = std::move(hintRef);
    // The window is already open and the callback kept by now, so a null stage leaves Fight
    // working but the stage ids, picture, stars and rewards untouched.
    if (!_stageNodeData) return;
    const StageNodeData& stage = *_stageNodeData;
    _chapterId = stage._chapterId;
    _stageId = stage._stageId;

    // The display name goes in as a parameter of the title's localized phrase, not as the title
    // itself. A title without that component keeps its text.
    if (engine::Text* title = txtTitle.Get())
        if (auto* phrase = title->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
            phrase->SetParams({displayName});
    if (engine::Image* image = _imgStage.Get()) image->SetSprite(sprite.Get());

    if (StageInfo_CardBar* bar = _stageInfoCardBar.Get()) {
        // The bar gets a raw pointer; the army stays owned by the stage data, which _stageNodeData
        // holds on to.
        bar->Enemy_LoadArmy(stage._armyData.get());
        bar->Enemy_ShowCards(false);
    }

    if (!unlocked) {
        SetActive(_btnFight, false);
        SetActive(_txtWarning, true);
    }

    // A score of 2 with three stars lights indexes 0 and 1 and dims index 2.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (engine::Image* star = _stars[i].Get())
            star->SetColor(int(i) < stage._score ? _enableStarColor : _disableStarColor);

    // Adds one entry per reward under the node, or under the popup itself when the node is unset.
    auto addRewards = [this](const std::vector<RewardItemData>& items, engine::Transform* node) {
        if (!_stageRewardItemUIRef) return;
        for (const RewardItemData& item : items) {
            engine::Object* made = engine::Instantiate(_stageRewardItemUIRef, node ? node->GetObject() : GetObject());
            if (auto* ui = made ? made->GetComponent<StageRewardItem_UI>() : nullptr) ui->Setup(item);
        }
    };
    // A score of 0 means no win yet, so the first-win rewards are listed; with another score the
    // claimed mark stands in their place.
    if (stage._score == 0) {
        SetActive(_claimedNode, false);
        addRewards(stage._rewardItems, _rewardNode.Get());
    } else {
        SetActive(_claimedNode, true);
    }
    if (!stage._rewardCards.empty()) {
        // Only a full score of 3 claims these cards. At 2 they are still listed as something to
        // win, though the first-win rewards are already marked.
        if (stage._score == 3) {
            SetActive(_claimedNode3Star, true);
        } else {
            SetActive(_claimedNode3Star, false);
            addRewards(stage._rewardCards, _rewardNode3Star.Get());
        }
    }
}

void Popup_Stage::OnFightButtonClick() {
    // The callback is kept after the call, so a second click calls it again.
    if (_fightCallback) _fightCallback();
}
