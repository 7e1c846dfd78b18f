#include "navigation/tvbox/TvBox_NavigationStage.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"

void TvBox_NavigationStage::Describe(engine::Fields<TvBox_NavigationStage>& f) {
    f.Base<engine::Component>();
    f.Add("_dpadMapCampaign", &TvBox_NavigationStage::_dpadMapCampaign);
    f.Add("_previewCard", &TvBox_NavigationStage::_previewCard);
    f.Add("transitionDuration", &TvBox_NavigationStage::transitionDuration);
    f.Add("NavigationLocked", &TvBox_NavigationStage::NavigationLocked);
    f.Action("OnSelectTap", &TvBox_NavigationStage::OnSelectTap);
}

void TvBox_NavigationStage::SetChapter(ChapterMap* chapterMap) {
    _chapterMap = chapterMap;
    _stageNodes = chapterMap ? chapterMap->StageNodes() : std::vector<engine::Ref<StageNode>>{};
    if (_waiting.value) StopRoutine(_waiting);
    _waiting = {};
    if (chapterMap) _waiting = StartRoutine(WaitForFocusedStage());
}

engine::Routine TvBox_NavigationStage::WaitForFocusedStage() {
    while (true) {
        ChapterMap* map = _chapterMap.Get();
        if (!map) co_return;
        if (map->CurrentFocusedStage()) break;
        co_await engine::EndOfFrame();
    }
    _waiting = {};
    InitData();
}

void TvBox_NavigationStage::InitData() {
    ChapterMap* map = _chapterMap.Get();
    if (!map) return;
    _currentStageNode = map->CurrentFocusedStage();
    _currentIndex = std::max(0, map->IndexOf(_currentStageNode.Get()));
    _slideView = _currentStageNode ? _currentStageNode->SlideChild() : nullptr;

    if (DpadInput::DpadMap_Campaign* dpad = _dpadMapCampaign.Get()) {
        auto& elements = dpad->DpadMapElements();
        elements.clear();
        for (const auto& ref : _stageNodes)
            if (StageNode* node = ref.Get())
                if (auto* element = node->GetComponent<DpadInput::DpadMapElement>()) elements.emplace_back(element);
        dpad->SetCurrentIndex(_currentIndex);
        dpad->SetIndex(_currentIndex);
        // One set of listeners for the screen's life: a chapter change only
        // swaps the stages they walk.
        if (!_listening) {
            _listening = true;
            dpad->OnLeftKeyTap.AddListener(this, [this](int index) { OnKeyTap(index); });
            dpad->OnRighKeyTap.AddListener(this, [this](int index) { OnKeyTap(index); });
            dpad->OnUpKeyTap.AddListener(this, [this](int index) { OnUpKeyTap(index); });
        }
    }
    MoveSlideViewToStageNode();
}

void TvBox_NavigationStage::MoveSlideViewToStageNode() {
    if (_currentIndex < 0 || _currentIndex >= int(_stageNodes.size())) return;
    _currentStageNode = _stageNodes[size_t(_currentIndex)];
    StageNode* node = _currentStageNode.Get();
    if (!node) return;
    node->SetFocusSlowly(transitionDuration);
    _slideView = node->SlideChild();
}

void TvBox_NavigationStage::OnKeyTap(int index) {
    if (NavigationLocked) return;
    if (TvBox_StagePreviewCard* card = _previewCard.Get()) card->HideCard();
    _currentIndex = index;
    MoveSlideViewToStageNode();
}

void TvBox_NavigationStage::OnUpKeyTap(int index) {
    (void)index;
    if (NavigationLocked) return;
    if (auto* campaign = dynamic_cast<CampaignController*>(BaseController::Controller()))
        if (CampaignLayer* layer = campaign->Layer()) layer->OnChaptersClick();
}

void TvBox_NavigationStage::OnSelectTap() {
    if (Qirv::UI::SlideViewChild* child = _slideView.Get()) child->DoSelect();
}

void TvBox_NavigationStage::LateUpdate() {
    StageNode* node = _currentStageNode.Get();
    DpadInput::DpadMap_Campaign* dpad = _dpadMapCampaign.Get();
    if (!node || !dpad) return;
    engine::Transform* item = dpad->GetTransform();
    auto* element = node->GetComponent<DpadInput::DpadMapElement>();
    const glm::vec3 at = element ? element->MarkCentre() : node->GetTransform()->Position();
    const glm::vec3 now = item->Position();
    if (std::abs(now.x - at.x) > 1e-4f || std::abs(now.y - at.y) > 1e-4f) item->SetPosition({at.x, at.y, now.z});
    // As large as the stage's mark in world units, so that the ring fits the
    // stage whatever the screen's shape: a taller screen has more canvas
    // units to a world unit.
    engine::Transform* parent = item->Parent();
    if (!element || !parent) return;
    const glm::vec3 unit = parent->LossyScale();
    if (unit.x <= 0 || unit.y <= 0) return;
    const glm::vec2 size = element->Size() / glm::vec2(unit.x, unit.y);
    const glm::vec2 had = item->SizeDelta();
    if (std::abs(had.x - size.x) > 0.01f || std::abs(had.y - size.y) > 0.01f) item->SetSizeDelta(size);
    // The item's own size goes with it, so that the focus frame, which the
    // layer fits to the item each time it moves, fits the ring too.
    dpad->SetSize(size / DpadInput::DpadInputUtils::kReferencePixelsPerUnit);
}

void TvBox_NavigationStage::FocusNow(int index) {
    if (index < 0 || index >= int(_stageNodes.size())) return;
    if (StageNode* node = _stageNodes[size_t(index)].Get()) node->SetFocusSlowly(0);
}
