/*
 * Keeps the focused stage of a chapter's map and fills a campaign map from the player's progress.
 * SetData pairs nodes with stages by position, finds the progress model by stage id and sets the
 * stars, holding back stars just won so that they can be shown rising. It ends by starting
 * SetDefaultStar, which fills the slider and then moves the focus, each after an end-of-frame
 * wait. Focus listeners therefore hear of the opening stage after SetData has returned.
 */
#include "modes/campaign/ChapterMap.h"

#include "data/battle/BattleDataManager.h"
#include "data/player/Saturating.h"
#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "modes/campaign/StageNode.h"
#include "scenes/hud/CampaignSlider.h"

// ---- the map

void ChapterMap::Describe(engine::Fields<ChapterMap>& f) {
    f.Base<engine::Component>();
    f.Add("_stageNodes", &ChapterMap::_stageNodes);
}

StageNode* ChapterMap::CurrentFocusedStage() const { return _curFocusedStage.Get(); }

void ChapterMap::SetCurrentFocusedStage(StageNode* node) {
    // Setting the same node again is silent, while null clears a kept focus and is announced as
    // null.
    if (_curFocusedStage.Get() == node) return;
    _curFocusedStage = node;
    if (node) node->SetFocused();
    _onStageFocused.Invoke(node);
}

void ChapterMap::FocusStage(StageNode* node) {
    // The kept node stays as it was, so nothing here filters repeats: two calls with one node
    // announce it twice.
    if (node) node->SetFocused();
    _onStageFocused.Invoke(node);
}

engine::ListenerId ChapterMap::SetStageNodeFocusedListener(std::function<void(StageNode*)> listener,
                                                           engine::Handle* owner) {
    return _onStageFocused.Add(owner, std::move(listener));
}

int ChapterMap::IndexOf(const StageNode* node) const {
    // Null is refused because it would otherwise match an empty slot of the list.
    for (size_t i = 0; i < _stageNodes.size(); ++i)
        if (node && _stageNodes[i].Get() == node) return int(i);
    return -1;
}

// ---- the campaign's map

void ChapterMap_Campaign::Describe(engine::Fields<ChapterMap_Campaign>& f) {
    f.Base<ChapterMap>();
    f.Add("_mapPosition", &ChapterMap_Campaign::_mapPosition);
    f.Add("_stageNodeStarRef", &ChapterMap_Campaign::_stageNodeStarRef);
    f.Add("_chapterId", &ChapterMap_Campaign::_chapterId);
}

void ChapterMap_Campaign::SetStageNodeSelectedListener(std::function<void(StageNode*)> listener,
                                                       engine::Handle* owner) {
    for (const auto& ref : _stageNodes)
        if (StageNode* node = ref.Get()) node->SetSelectedListener(listener, owner);
}

void ChapterMap_Campaign::SetStageNodePreviewListener(std::function<void(StageNode*, glm::vec3)> listener,
                                                      engine::Handle* owner) {
    for (const auto& ref : _stageNodes)
        if (StageNode* node = ref.Get()) node->SetPreviewListener(listener, owner);
}

StageNode* ChapterMap_Campaign::FirstNode() const { return _stageNodes.empty() ? nullptr : _stageNodes.front().Get(); }

void ChapterMap_Campaign::SetMap(engine::Object* map) {
    engine::Object* marker = _mapPosition.Get();
    if (!map || !marker) return;
    // The map joins the marker's parent before it takes the marker's position, so the change of
    // parent cannot shift it afterwards.
    map->SetParent(marker->Parent(), false);
    map->GetTransform()->SetPosition(marker->GetTransform()->Position());
}

void ChapterMap_Campaign::SetData(const std::string& chapterId, ChapterAsset* chapterAsset) {
    _chapterId = chapterId;
    _chapterModel = std::make_shared<ChapterModel>(chapterId);

    DataManagement* data = DataManagement::Instance();
    BattleDataManager* handOver = data && data->GetBattleDataManager() ? data->GetBattleDataManager().get() : nullptr;
    std::shared_ptr<::StageResultCache> result = data ? data->StageResultCache() : nullptr;
    int starGain = 0;

    for (size_t i = 0; i < _stageNodes.size(); ++i) {
        StageNode* node = _stageNodes[i].Get();
        if (!node) continue;
        // An empty slot still uses up its index, so the later nodes keep their own stages. The
        // stage is set before the lookup below, which goes by the node's stage id.
        if (chapterAsset && i < chapterAsset->Stages().size()) node->SetStageData(chapterAsset->Stages()[i]);
        node->SetChapterId(chapterId);

        const StageModel* model = nullptr;
        for (const auto& m : _chapterModel->StageModels())
            if (m && m->StageId() == node->StageId()) model = m.get();
        if (!model) continue;

        const bool lastPlayed = handOver && node->StageId() == handOver->StageId();
        if (lastPlayed) {
            _preferredFocusStage = node;
            // The stars just won are shown rising from the old count.
            if (result && result->OldStar < result->NewStar && !_checkingRewards) {
                // Not cleared by this class, so a later SetData shows the full count without the
                // rise.
                _checkingRewards = true;
                node->SetPreferredUnlock(true);
                // With OldStar 1 and NewStar 3 the node starts at 1 and starGain is 2; a chapter
                // total of 20 then starts the slider at 18. The continue keeps the final SetupStar
                // from showing the new count at once.
                node->SetupStar(_stageNodeStarRef, result->OldStar);
                node->CheckRewardEffects(0.5f);
                starGain = result->NewStar - result->OldStar;
                continue;
            }
        }
        node->SetupStar(_stageNodeStarRef, model->Score());
    }

    if (StageNode* first = FirstNode()) first->SetPreferredUnlock(true);
    if (!_preferredFocusStage) _preferredFocusStage = FirstNode();

    int stars = 0;
    for (const auto& m : _chapterModel->StageModels())
        if (m) stars = SaturatingAdd(stars, m->Score());
    // Three stars are counted per model, so 20 models give a maximum of 60.
    StartRoutine(SetDefaultStar(int(_chapterModel->StageModels().size()) * 3, stars - starGain));
}

engine::Routine ChapterMap_Campaign::SetDefaultStar(int maxStars, int starCount) {
    co_await engine::EndOfFrame();
    if (CampaignSlider* slider = CampaignSlider::Default()) slider->SetupData(_chapterId, maxStars, starCount);
    co_await engine::EndOfFrame();
    // The focus moves last, so its listeners run after the slider has been set up.
    SetCurrentFocusedStage(_preferredFocusStage.Get());
}
