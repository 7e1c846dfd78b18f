#include "navigation/tvbox/TvBox_NavigationStage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "foundation/ui/UiHooks.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"

void TvBox_NavigationStage::Describe(engine::Fields<TvBox_NavigationStage>& f) {
    f.Base<engine::Component>();
    f.Add("_dpadMapCampaign", &TvBox_NavigationStage::_dpadMapCampaign);
    f.Add("_previewCard", &TvBox_NavigationStage::_previewCard);
    f.Add("_overTheMap", &TvBox_NavigationStage::_overTheMap);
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
    node->SetFocusSlowly(transitionDuration, _overTheMap.empty() ? StageNode::FramingScore{} : Framing());
    _slideView = node->SlideChild();
}

namespace {
/// A rectangle on the screen, in pixels from the top left.
struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Meets(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Within(const ScreenBox& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    ScreenBox Clipped(const ScreenBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    void Take(glm::vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

ScreenBox Around(glm::vec2 a, glm::vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// A stage's mark on the screen with the map moved by `shift`.
ScreenBox MarkOnScreen(const engine::Camera& camera, StageNode* node, glm::vec3 shift) {
    const auto* mark = node->GetComponent<DpadInput::DpadMapElement>();
    const glm::vec3 at = (mark ? mark->MarkCentre() : node->GetTransform()->Position()) + shift;
    const glm::vec2 half = mark ? mark->Size() * 0.5f : glm::vec2(0);
    return Around(camera.WorldToScreen(at - glm::vec3(half, 0)), camera.WorldToScreen(at + glm::vec3(half, 0)));
}

/// A control's rectangle on the screen, moved by `by` in its canvas's world.
ScreenBox ControlOnScreen(const engine::Canvas& canvas, engine::Object* o, glm::vec3 by = glm::vec3(0)) {
    glm::vec3 c[4];
    o->GetTransform()->WorldCorners(c);
    ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const glm::vec3& corner : c) b.Take(canvas.WorldToScreen(corner + by));
    return b;
}
}  // namespace

StageNode::FramingScore TvBox_NavigationStage::Framing() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || _currentIndex < 0 || _currentIndex >= int(_stageNodes.size())) return {};
    StageNode* focused = _stageNodes[size_t(_currentIndex)].Get();
    if (!focused) return {};
    const ScreenBox screen{0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())};
    // The controls where they stand, and the enemy army's bar, which follows
    // the height of the stage in view.
    std::vector<ScreenBox> controls;
    int barAt = -1;
    TvBox_StagePreviewCard* card = _previewCard.Get();
    engine::Object* bar = card ? card->Bar() : nullptr;
    engine::Canvas* barCanvas = nullptr;
    for (const auto& ref : _overTheMap) {
        engine::Object* o = ref.Get();
        engine::Canvas* canvas = o ? o->GetComponentInParent<engine::Canvas>() : nullptr;
        if (!canvas || !o->ActiveInHierarchy()) continue;
        if (o == bar) barAt = int(controls.size()), barCanvas = canvas;
        controls.push_back(ControlOnScreen(*canvas, o));
    }
    const glm::vec3 barNow = bar ? bar->GetTransform()->Position() : glm::vec3(0);
    // The bar still holds the cards of the stage shown before; it comes
    // fitted to the cards of the stage in view, grown or shrunk about its
    // middle by a card for each card more or fewer.
    if (barAt >= 0) {
        const StageInfo_CardBar* cards = bar->GetComponent<StageInfo_CardBar>();
        const StageData_Editor* stage = focused->StageData();
        const float own = bar->GetTransform()->SizeDelta().x;
        if (cards && stage && own > 0) {
            const ArmyData_Battle army(stage->Army);
            ScreenBox& box = controls[size_t(barAt)];
            const float by =
                cards->EnemyRowGrowth(StageInfo_CardBar::EnemyCardCount(&army)) * (box.x1 - box.x0) / own * 0.5f;
            box.x0 -= by, box.x1 += by;
        }
    }
    const ScreenBox barWas = barAt >= 0 ? controls[size_t(barAt)] : ScreenBox{};
    std::vector<engine::Ref<StageNode>> nodes = _stageNodes;
    const int current = _currentIndex;
    return [=, card = engine::Ref<TvBox_StagePreviewCard>(card)](glm::vec3 shift) mutable {
        if (barAt >= 0) {
            const TvBox_StagePreviewCard* preview = card.Get();
            if (!preview) return -1;
            const glm::vec3 then = preview->BarPositionFor(focused->GetTransform()->Position() + shift);
            const float by = barCanvas->WorldToScreen({0, then.y, 0}).y - barCanvas->WorldToScreen(barNow).y;
            controls[size_t(barAt)] = {barWas.x0, barWas.y0 + by, barWas.x1, barWas.y1 + by};
        }
        const ScreenBox mark = MarkOnScreen(*camera, focused, shift);
        if (!mark.Within(screen)) return -1;
        // The strip the controls along the top take, where the deeds'
        // notices pass too, is no place for the stage in view.
        float topStrip = 0;
        for (const ScreenBox& c : controls)
            if (c.y0 < screen.y1 * 0.05f) topStrip = std::max(topStrip, c.y1);
        if (mark.y0 < topStrip) return -1;
        for (const ScreenBox& c : controls)
            if (mark.Meets(c)) return -1;
        // The bar grows with the number of the enemy's cards, which only
        // show once the stage is in view: the stage keeps out of the whole
        // height it takes.
        if (barAt >= 0 && mark.y1 > controls[size_t(barAt)].y0 && mark.y0 < controls[size_t(barAt)].y1) return -1;
        int score = 0;
        for (size_t j = 0; j < nodes.size(); ++j) {
            StageNode* node = nodes[j].Get();
            if (!node || node == focused) continue;
            const ScreenBox other = MarkOnScreen(*camera, node, shift);
            const ScreenBox seen = other.Clipped(screen);
            const bool neighbour = int(j) == current - 1 || int(j) == current + 1;
            bool clear = !seen.Empty() && other.Within(screen);
            if (!seen.Empty()) {
                const bool hidden =
                    std::any_of(controls.begin(), controls.end(), [&](const ScreenBox& c) { return seen.Within(c); });
                // A stage cut by the window's edge shows as a broken frame;
                // at the top it also runs under the counters.
                if (other.y0 < 0 || (!other.Within(screen) && !hidden)) score += 3;
                for (const ScreenBox& c : controls) {
                    if (!seen.Meets(c)) continue;
                    clear = false;
                    if (!hidden) score += 3;
                }
            }
            if (neighbour && !clear) ++score;
        }
        return score;
    };
}

void TvBox_NavigationStage::OnKeyTap(int index) {
    if (NavigationLocked) return;
    if (TvBox_StagePreviewCard* card = _previewCard.Get()) card->HideCard();
    // A step to another stage moves the map as a drag does, and puts away
    // the chest's contents the same way.
    Qirv::UI::UiHooks::hideChestInfo();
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
