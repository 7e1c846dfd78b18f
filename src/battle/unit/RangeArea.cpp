/*
 * Tests one rectangle size per FindTarget call and keeps in idx which one comes next, so a search
 * spreads over successive calls. An empty rectangle moves on to the next size and the call returns
 * null, while a hit records its index and goes back to the first size. The choice among several
 * hits goes by distance from the unit itself, not from the rectangle's centre.
 */
#include "battle/unit/RangeArea.h"

#include <algorithm>

#include "battle/unit/Character.h"
#include "engine/core/Transform.h"

void RangeArea::Describe(engine::Fields<RangeArea>& f) {
    f.Base<engine::Component>();
    f.Add("offset", &RangeArea::_offset);
    f.Add("ranges", &RangeArea::_ranges);
}

// Clamping the circle's centre gives the rectangle's nearest point, which must lie within the
// radius, touching included. With a right edge at 1, a circle of radius 0.1 at x 1.05 still
// counts. The clamp needs ordered edges, so range sizes must not be negative.
bool RangeArea::IsCollide(float circleX, float circleY, float circleRadius, float rectLeft, float rectRight,
                          float rectBottom, float rectTop) {
    float cx = std::clamp(circleX, rectLeft, rectRight);
    float cy = std::clamp(circleY, rectBottom, rectTop);
    float dx = circleX - cx, dy = circleY - cy;
    return dx * dx + dy * dy <= circleRadius * circleRadius;
}

Character* RangeArea::FindTarget(float enemyOffsetX, const std::vector<Character*>& chars) {
    _enemyOffsetX = enemyOffsetX;
    glm::vec3 own = GetTransform()->Position();
    _center = own;
    // A unit at x 2 with an offset of 1 and an enemyOffsetX of 3 searches around x 6.
    _center.x += _offset.x + enemyOffsetX;
    _center.y += _offset.y;
    std::vector<Character*> found;
    if (idx < int(_ranges.size())) {
        _range = _ranges[size_t(idx)];
        _left = _center.x - _range.x * 0.5f;
        _right = _center.x + _range.x * 0.5f;
        _bottom = _center.y - _range.y * 0.5f;
        _top = _center.y + _range.y * 0.5f;
        for (Character* c : chars) {
            if (!c) continue;
            glm::vec3 p = c->GetTransform()->Position();
            if (IsCollide(p.x, p.y, 0.1f, _left, _right, _bottom, _top)) found.push_back(c);
        }
        if (!found.empty()) {
            _index = idx;
            idx = 0;
        } else {
            ++idx;
        }
    }
    return GetMinNearestChar(found);
}

Character* RangeArea::GetMinNearestChar(const std::vector<Character*>& chars) const {
    glm::vec3 own = GetTransform()->Position();
    Character* best = nullptr;
    float bestSq = 0;
    for (Character* c : chars) {
        if (!c) continue;
        glm::vec3 p = c->GetTransform()->Position();
        float dx = p.x - own.x, dy = p.y - own.y;
        float sq = dx * dx + dy * dy;
        if (!best || sq < bestSq) {
            best = c;
            bestSq = sq;
        }
    }
    return best;
}
