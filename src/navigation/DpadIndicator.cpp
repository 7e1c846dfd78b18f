/*
 * Places a frame over the focused item and sizes it to match, converting between world and canvas
 * units where the item needs it. Show remembers the item it framed, and Update watches that item
 * each frame to fold the frame away while the item has no visible size. The direction arrows are
 * set apart from this, through SetSelectionMode.
 */
#include "navigation/DpadIndicator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/runtime/Application.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

void DpadIndicator::Describe(engine::Fields<DpadIndicator>& f) {
    f.Base<engine::Component>();
    f.Add("vertical", &DpadIndicator::_vertical);
    f.Add("horizontal", &DpadIndicator::_horizontal);
}

void DpadIndicator::Awake() {
    _rectTran = GetTransform();
    // Kept so that Update can bring the frame back at its own scale after folding it to zero.
    _restScale = _rectTran->LocalScale();
    engine::Canvas* own = GetObject()->GetComponent<engine::Canvas>();
    if (!own) own = GetObject()->AddComponent<engine::Canvas>();
    // With its own sorting order the frame is drawn by that order and not by its place among its
    // siblings.
    own->SetOverrideSorting(true);
    own->SetSortingOrder(kSortingOrder);
}

engine::Transform* DpadIndicator::RectTransform() {
    // Fetched on demand as well as in Awake, so callers may place the frame before Awake has run.
    if (!_rectTran) _rectTran = GetTransform();
    return _rectTran.Get();
}

void DpadIndicator::Show(DpadItem* item) {
    if (!item) return;
    engine::Transform* frame = RectTransform();
    glm::vec2 centre = item->CenterPosition();
    // An overlay item's centre is used directly as the local position; any other centre is a world
    // point and is converted first.
    glm::vec2 at = item->IsOverlay() ? centre : DpadInputUtils::WorldToSpace(frame, {centre.x, centre.y, 0});
    // An interface element's size counts hundreds of canvas units, alike on
    // every canvas; a world object's counts world units, which make more or
    // fewer canvas units by the camera's size and the window's shape.
    if (item->IsRectItem() || item->IsOverlay())
        frame->SetSizeDelta(item->Size() * DpadInputUtils::kReferencePixelsPerUnit);
    else
        frame->SetSizeDelta(DpadInputUtils::WorldToSpaceSize(frame, item->OwnSize()));
    frame->SetLocalPosition({at.x, at.y, 0});
    _framed = item;
    engine::log::Info("navigation", "Show indicator at: {}", item->GetObject()->Name());
}

DpadItem* DpadIndicator::Framed() const { return _framed.Get(); }

void DpadIndicator::SetSelectionMode(DirectionMode mode) {
    // Both lights the two pairs of arrows, while None matches neither test and hides them.
    const bool vertical = mode == DirectionMode::Vertical || mode == DirectionMode::Both;
    const bool horizontal = mode == DirectionMode::Horizontal || mode == DirectionMode::Both;
    if (engine::Object* v = _vertical.Get()) v->SetActive(vertical);
    if (engine::Object* h = _horizontal.Get()) h->SetActive(horizontal);
}

void DpadIndicator::SetWorldSize(glm::vec2 size) {
    engine::Transform* frame = RectTransform();
    frame->SetSizeDelta(DpadInputUtils::WorldToSpaceSize(frame, size));
}

void DpadIndicator::SetWorldPosition(glm::vec3 position) {
    engine::Transform* frame = RectTransform();
    glm::vec2 at = DpadInputUtils::WorldToSpace(frame, position);
    frame->SetLocalPosition({at.x, at.y, 0});
}

void DpadIndicator::Update() {
    // Once the preference reads 1, the indicator switches its whole object off; an unset
    // preference counts as 0 and keeps it on.
    if (engine::Application::Preferences().GetInt(kTutorialPlayedKey, 0) == 1) {
        GetObject()->SetActive(false);
        return;
    }
    // An interface item scaled to nothing shows nothing, and neither does its frame.
    DpadItem* item = _framed.Get();
    bool fold = false;
    // Only interface items outside an overlay are tested. With no framed item, or one since
    // destroyed, fold stays false and the frame returns to its rest scale.
    if (item && item->IsRectItem() && !item->IsOverlay()) {
        engine::Rect shown = item->GetTransform()->WorldRect();
        fold = shown.width <= 0 || shown.height <= 0;
    }
    // The scale is written only when the state changes, so it is left alone on all other frames.
    if (fold == _folded) return;
    _folded = fold;
    RectTransform()->SetLocalScale(fold ? glm::vec3(0, 0, 1) : _restScale);
}

}  // namespace DpadInput
