/*
 * Fills a conquest map from the manager's models and moves the view to one stage. SetData passes
 * each score to its node, which opens or closes its branches, so the order of the node list
 * matters. Focusing can fire the preview event at once, so listeners should be attached before
 * SetData.
 */
#include "modes/conquest/ChapterMap_Conquer.h"

#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "modes/campaign/StageNode.h"
#include "modes/conquest/ConquerManager.h"

void ChapterMap_Conquer::Describe(engine::Fields<ChapterMap_Conquer>& f) {
    f.Base<ChapterMap>().Name("ChapterMap_Conquer");
    f.Add("_mapPosition", &ChapterMap_Conquer::_mapPosition);
    f.Add("_stageNodeScoreRef", &ChapterMap_Conquer::_stageNodeScoreRef);
}

ConquerManager* ChapterMap_Conquer::Manager() const {
    if (_manager) return _manager;
    DataManagement* root = DataManagement::Instance();
    return root ? root->GetManager<ConquerManager>(ManagerSlot::ConquerManager).get() : nullptr;
}

void ChapterMap_Conquer::SetStageNodeSelectedListener(std::function<void(StageNode*)> listener, engine::Handle* owner) {
    // Listeners go only to nodes listed at the time of the call.
    for (const auto& ref : _stageNodes)
        if (StageNode* node = ref.Get()) node->SetSelectedListener(listener, owner);
}

void ChapterMap_Conquer::SetStageNodePreviewListener(std::function<void(StageNode*, glm::vec3)> listener,
                                                     engine::Handle* owner) {
    for (const auto& ref : _stageNodes)
        if (StageNode* node = ref.Get()) node->SetPreviewListener(listener, owner);
}

void ChapterMap_Conquer::SetMap(engine::Object* map) {
    engine::Object* marker = _mapPosition.Get();
    if (!map || !marker) return;
    map->SetParent(marker->Parent(), false);
    // Placed after the parent change, so the marker's world position holds under the new parent.
    map->GetTransform()->SetPosition(marker->GetTransform()->Position());
}

void ChapterMap_Conquer::SetData(const std::string& chapterId) {
    ConquerManager* manager = Manager();
    StageNode* candidate = nullptr;
    bool anyRecord = false;
    for (const auto& ref : _stageNodes) {
        StageNode* node = ref.Get();
        if (!node) continue;
        ConquerModel* model = manager ? manager->GetModel(node->StageId()) : nullptr;
        node->SetChapterId(chapterId);
        if (!model) continue;
        // With a chain scored 3, 0, 0, the first node opens the second, which becomes the
        // candidate; its own 0 then closes the third.
        node->SetupScore(_stageNodeScoreRef, model->Score());
        anyRecord = anyRecord || model->Progress() != nullptr;
        if (node->Unlocked()) candidate = node;
    }
    StageNode* first = _stageNodes.empty() ? nullptr : _stageNodes.front().Get();
    // Runs after the loop, overriding what a branch set on the first node; without a candidate it
    // still gets the focus, even locked.
    if (first) first->SetPreferredUnlock(anyRecord);
    StageNode* focus = candidate ? candidate : first;
    SetCurrentFocusedStage(focus);
    FocusStage(focus);
}

void ChapterMap_Conquer::FocusStage(StageNode* stageNode) {
    if (stageNode) stageNode->SetFocused();
}
