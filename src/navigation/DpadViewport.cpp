/*
 * Records a viewport's world-space edges at start, tells on which side of them an item sticks out,
 * and shifts a scroll rect by the viewport's share of its content. The base does the measuring and
 * answers 0 to every test, while the two derived classes do the same work on x and on y. Start has
 * to run before Intersect, NextGroup or PrevGroup, because these use the edges and the size it
 * stores.
 */
#include "navigation/DpadViewport.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace DpadInput {

void DpadViewport::Describe(engine::Fields<DpadViewport>& f) {
    f.Base<engine::Component>();
    f.Add("scrollRect", &DpadViewport::_scrollRect);
    f.Add("content", &DpadViewport::_content);
}

void DpadViewport::Start() {
    engine::Transform* t = GetTransform();
    _viewPortSize = t->Size();
    glm::vec3 p = t->Position();
    _viewPortRect = {p.x + _viewPortSize.x / 2, p.y - _viewPortSize.y / 2, _viewPortSize.x, _viewPortSize.y};
    // Read only here, so Intersect keeps comparing with the place the viewport had at this moment.
    t->WorldCorners(_corners.data());
}

int DpadViewport::Intersect(const engine::Transform*) { return 0; }

// Zero when there is no content, which makes the group moves return before they divide by it.
glm::vec2 DpadViewport::ContentSize() const {
    engine::Transform* content = _content.Get();
    return content ? content->Size() : glm::vec2(0);
}

namespace {
// Works on normalized positions from 0 to 1. A viewport 300 wide over a content 1200 wide gives a
// step of 0.25, so 0.6 becomes 0.35 and 0.1 stops at 0.
float Lowered(float position, float step) {
    position -= step;
    return position < 0 ? 0 : position;
}
float Raised(float position, float step) {
    position += step;
    return position > 1 ? 1 : position;
}
}  // namespace

// ---- horizontal

void DpadViewport_Horizontal::Describe(engine::Fields<DpadViewport_Horizontal>& f) { f.Base<DpadViewport>(); }

void DpadViewport_Horizontal::GetMinMaxX(const std::array<glm::vec3, 4>& points, float& min, float& max) {
    // Starting from the largest float and its negative lets the first point replace both.
    min = 3.4028235e38f;
    max = -3.4028235e38f;
    for (auto& p : points) {
        min = std::min(min, p.x);
        max = std::max(max, p.x);
    }
}

void DpadViewport_Horizontal::Start() {
    DpadViewport::Start();
    GetMinMaxX(_corners, _minX, _maxX);
}

int DpadViewport_Horizontal::Intersect(const engine::Transform* rtItem) {
    if (!rtItem) return 0;
    // Read again on every call, because scrolling moves the item while the stored edges stay.
    rtItem->WorldCorners(_itemCorners.data());
    float min, max;
    GetMinMaxX(_itemCorners, min, max);
    // The low edge is tested first, so an item overhanging both edges gives -1; touching an edge
    // counts as inside. With edges 0 and 300, an item from -10 to 50 gives -1 and one from 280 to
    // 320 gives 1.
    if (min < _minX) return -1;
    if (max > _maxX) return 1;
    return 0;
}

void DpadViewport_Horizontal::NextGroup() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    float width = ContentSize().x;
    if (!scroll || width <= 0) return;
    scroll->SetHorizontalNormalizedPosition(Lowered(scroll->HorizontalNormalizedPosition(), _viewPortSize.x / width));
}

void DpadViewport_Horizontal::PrevGroup() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    float width = ContentSize().x;
    if (!scroll || width <= 0) return;
    scroll->SetHorizontalNormalizedPosition(Raised(scroll->HorizontalNormalizedPosition(), _viewPortSize.x / width));
}

// ---- vertical

void DpadViewport_Vertical::Describe(engine::Fields<DpadViewport_Vertical>& f) { f.Base<DpadViewport>(); }

void DpadViewport_Vertical::GetMinMaxY(const std::array<glm::vec3, 4>& points, float& min, float& max) {
    min = 3.4028235e38f;
    max = -3.4028235e38f;
    for (auto& p : points) {
        min = std::min(min, p.y);
        max = std::max(max, p.y);
    }
}

void DpadViewport_Vertical::Start() {
    DpadViewport::Start();
    GetMinMaxY(_corners, _minY, _maxY);
}

int DpadViewport_Vertical::Intersect(const engine::Transform* rtItem) {
    if (!rtItem) return 0;
    rtItem->WorldCorners(_itemCorners.data());
    float min, max;
    GetMinMaxY(_itemCorners, min, max);
    // On this axis -1 means the item reaches below the viewport's lowest y, and 1 that it reaches
    // above the highest.
    if (min < _minY) return -1;
    if (max > _maxY) return 1;
    return 0;
}

void DpadViewport_Vertical::NextGroup() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    float height = ContentSize().y;
    if (!scroll || height <= 0) return;
    scroll->SetVerticalNormalizedPosition(Lowered(scroll->VerticalNormalizedPosition(), _viewPortSize.y / height));
}

void DpadViewport_Vertical::PrevGroup() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    float height = ContentSize().y;
    if (!scroll || height <= 0) return;
    scroll->SetVerticalNormalizedPosition(Raised(scroll->VerticalNormalizedPosition(), _viewPortSize.y / height));
}

}  // namespace DpadInput
