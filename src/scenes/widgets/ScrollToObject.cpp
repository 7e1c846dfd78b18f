/*
 * Scrolls a scroll view until a chosen item sits at the middle of its visible area. Awake gathers
 * the scroll rectangle, its content and the mask; CenterOnItem measures how far the item is from
 * the middle and turns that into a target in the scroll rectangle's normalized units; Update then
 * eases toward the target frame by frame. The two halves share only newNormalizedPosition and
 * _lerping, so a second CenterOnItem during a glide simply replaces the target. Before Awake has
 * run, CenterOnItem returns without effect.
 */
#include "scenes/widgets/ScrollToObject.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RectMask.h"

void ScrollToObject::Describe(engine::Fields<ScrollToObject>& f) {
    f.Base<engine::Component>().Name("ScrollToObject");
    f.Add("maskTransform", &ScrollToObject::maskTransform);
    f.Add("decelerationRate", &ScrollToObject::decelerationRate);
}

void ScrollToObject::Awake() {
    mScrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    mScrollTransform = engine::Ref<engine::Transform>(GetTransform());
    // The content is read once, here; a content assigned to the scroll rectangle later is not
    // picked up.
    if (mScrollRect) mContent = mScrollRect->content;
    Reset();
}

void ScrollToObject::Reset() {
    // A mask set in the content data wins over the search. The search starts at the children, so a
    // mask on this object itself is not considered, and the first child that yields one ends it.
    if (maskTransform) return;
    for (size_t i = 0; i < GetObject()->ChildCount(); ++i)
        if (auto* mask = GetObject()->Child(i)->GetComponentInChildren<engine::RectMask>(true)) {
            maskTransform = engine::Ref<engine::Transform>(mask->GetTransform());
            return;
        }
}

glm::vec3 ScrollToObject::GetWidgetWorldPoint(const engine::Transform* rect) {
    glm::vec2 size = rect->Size();
    glm::vec2 pivot = rect->Pivot();
    // The local position is that of the pivot, so the offset leads from there to the centre: a 200
    // x 100 rectangle with pivot (0, 1) adds (100, -50). The sum is in the parent's space, hence
    // the parent's transform below.
    glm::vec3 local = rect->LocalPosition() + glm::vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
    engine::Transform* parent = rect->Parent();
    return parent ? parent->TransformPoint(local) : local;
}

glm::vec3 ScrollToObject::GetWorldPointInWidget(const engine::Transform* rect, glm::vec3 point) {
    return rect->InverseTransformPoint(point);
}

void ScrollToObject::CenterOnItem(engine::Transform* target) {
    if (!target || !mScrollRect || !mContent || !mScrollTransform) return;
    engine::Transform* view = maskTransform ? maskTransform.Get() : mScrollTransform.Get();
    // Both points are brought into the scroll view's own space, so that their difference is in the
    // same units as the sizes it is divided by.
    glm::vec3 item = GetWorldPointInWidget(mScrollTransform.Get(), GetWidgetWorldPoint(target));
    glm::vec3 middle = GetWorldPointInWidget(mScrollTransform.Get(), GetWidgetWorldPoint(view));
    glm::vec2 difference(middle.x - item.x, middle.y - item.y);
    if (!mScrollRect->horizontal) difference.x = 0;
    if (!mScrollRect->vertical) difference.y = 0;
    // An axis whose content is no larger than the view keeps its position.
    glm::vec2 room = mContent->Size() - mScrollTransform->Size();
    glm::vec2 normalized(room.x > 0 ? difference.x / room.x : 0, room.y > 0 ? difference.y / room.y : 0);
    // With content 1600 high in a view of 600, room is 1000; an item 300 below the middle gives a
    // share of 0.3, and a position of 1 becomes 0.7. From 0.1 the result would be -0.2, which the
    // clamp below turns into 0, leaving the item off centre at the end of the content.
    newNormalizedPosition = mScrollRect->NormalizedPosition() - normalized;
    if (mScrollRect->movementType != engine::MovementType::Unrestricted)
        newNormalizedPosition = glm::clamp(newNormalizedPosition, glm::vec2(0), glm::vec2(1));
    _lerping = true;
}

void ScrollToObject::Update() {
    if (!_lerping || !mScrollRect) return;
    // At rate 10 a frame of 0.02 s covers a fifth of what remains. The upper bound keeps a long
    // frame from overshooting: 0.25 s would give 2.5.
    float t = std::clamp(decelerationRate * float(engine::Time::deltaTime()), 0.0f, 1.0f);
    glm::vec2 current = mScrollRect->NormalizedPosition();
    glm::vec2 next = current + (newNormalizedPosition - current) * t;
    mScrollRect->SetNormalizedPosition(next);
    // A signed test: only a rise still to go keeps the glide running.
    if (newNormalizedPosition.y - next.y < 0.01f) {
        mScrollRect->SetNormalizedPosition(newNormalizedPosition);
        _lerping = false;
        mScrollRect->StopMovement();
    }
}
