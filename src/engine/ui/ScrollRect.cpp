/*
 * Moves a content rectangle behind a viewport by drag, wheel, glide or normalized position. Limits
 * are worked out in the viewport's local units: Offset compares the two rectangles and returns the
 * correction that brings the content back within bounds, and the drag, wheel and per-frame code
 * each apply it according to the movement type. A drag goes through OnBeginDrag, OnDrag and
 * OnEndDrag, while LateUpdate measures the speed that later carries the content on. LateUpdate
 * also springs, slows and stops the content once released, then reports a changed position through
 * Notify.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Movement past an edge is damped more the further it goes.
float Rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of the stretch and approaches viewSize without reaching it: 100
    // past the edge of a 200 wide view gives (1 - 1/1.275) * 200, about 43.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1 : 1);
}

// A damped spring toward `target` (critically damped, as a smooth follow).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), the decay of the spring over this step, and stays stable for long
    // frames.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step went past the target; it lands exactly there with no speed left, so the
    // spring does not swing back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void DescribeEnum(EnumFields<MovementType>& e) {
    e("Unrestricted", MovementType::Unrestricted)("Elastic", MovementType::Elastic)("Clamped", MovementType::Clamped);
}

void ScrollRect::Describe(Fields<ScrollRect>& f) {
    f.Base<Component>().Name("ScrollRect");
    f.Add("content", &ScrollRect::content);
    f.Add("viewport", &ScrollRect::viewport);
    f.Add("horizontal", &ScrollRect::horizontal);
    f.Add("vertical", &ScrollRect::vertical);
    f.Add("movementType", &ScrollRect::movementType);
    f.Add("elasticity", &ScrollRect::elasticity);
    f.Add("inertia", &ScrollRect::inertia);
    f.Add("decelerationRate", &ScrollRect::decelerationRate);
    f.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
    f.Add("onValueChanged", &ScrollRect::onValueChanged);
    f.Action("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    f.Action("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    f.Action("StopMovement", &ScrollRect::StopMovement);
}

Transform* ScrollRect::View() const {
    if (Transform* v = viewport.Get()) return v;
    return GetTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = View()->LocalRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    Transform* c = content.Get();
    // Without content the view stands in for it, so Offset finds nothing to correct and there is
    // no room to scroll.
    if (!c) return ViewBounds();
    glm::vec3 corners[4];
    c->WorldCorners(corners);
    Transform* view = View();
    // Starts inside out so the first corner sets both ends. Taking the extremes of all four
    // corners also covers content that is rotated or scaled against the view.
    Bounds b{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (auto& corner : corners) {
        glm::vec3 p = view->InverseTransformPoint(corner);
        b.min = glm::min(b.min, glm::vec2(p));
        b.max = glm::max(b.max, glm::vec2(p));
    }
    return b;
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    c.min += delta;
    c.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that may not scroll keeps a zero correction, wherever the content sits on it.
        if (axis == 0 ? !horizontal : !vertical) continue;
        // Content smaller than the view keeps to its top-left, as a list does;
        // a row hung from its right end (a right-to-left one) keeps to the right.
        if (c.Size()[axis] <= view.Size()[axis]) {
            const bool fromRight = axis == 0 && content.Get() && content.Get()->Pivot().x >= 1;
            offset[axis] = axis == 0 ? (fromRight ? view.max.x - c.max.x : view.min.x - c.min.x) : view.max.y - c.max.y;
            continue;
        }
        // Content larger than the view can leave a gap on one side at most, hence the else. With a
        // view of 0..100 and content at -20..180, a delta of 50 gives 30..230, so the correction
        // is -30.
        if (c.min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - c.min[axis];
        else if (c.max[axis] < view.max[axis])
            offset[axis] = view.max[axis] - c.max[axis];
    }
    return offset;
}

// Movement of the content in its parent's units equals movement in the
// viewport's units: the content sits directly in the viewport, unscaled.
void ScrollRect::SetContentPosition(glm::vec2 p) {
    Transform* c = content.Get();
    if (!c) return;
    glm::vec2 cur = c->AnchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full two-axis target.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

bool ScrollRect::PointerInView(glm::vec2 screen, glm::vec2& local) const {
    Transform* view = View();
    Canvas* canvas = view->GetComponentInParent<Canvas>();
    // Fails only when there is no canvas to convert with. A point outside the view still converts,
    // which lets a drag go on beyond the edge.
    if (!canvas) return false;
    glm::vec2 world = canvas->ScreenToWorld(screen);
    local = glm::vec2(view->InverseTransformPoint({world.x, world.y, 0}));
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    // On failure _dragging stays false, so the OnDrag calls that follow are ignored.
    if (!PointerInView(e.pressPosition, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _velocity = {0, 0};
    // Must be set before the OnDrag call below, which does nothing otherwise.
    _dragging = true;
    // The drag starts where the press was, so the content catches up with the finger.
    OnDrag(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    glm::vec2 local;
    if (!PointerInView(e.position, local)) return;
    // Worked out from the start of the drag, not added up per event, so damping does not
    // accumulate and the content returns as the pointer does.
    glm::vec2 target = _contentStart + (local - _pointerStart);
    glm::vec2 delta = target - content->AnchoredPosition();
    glm::vec2 offset = Offset(delta);
    target += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        // The target now sits at the limit; this lets part of the pull back through. Pulled 100
        // past the left edge of a 200 wide view, the offset is -100 and the content rests about 43
        // past the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) target[axis] -= Rubber(offset[axis], view.Size()[axis]);
    }
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    glm::vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned away moves the list back toward its top
    // With one scrolling axis, the stronger wheel direction drives it: a delta of (3, -1) on a
    // vertical list scrolls by 3.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 p = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be wheeled past its edge; LateUpdate then springs it back.
    if (movementType == MovementType::Clamped) p += Offset(p - content->AnchoredPosition());
    SetContentPosition(p);
}

void ScrollRect::LateUpdate() {
    Transform* c = content.Get();
    if (!c) return;
    float dt = float(World::Current().UnscaledDeltaTime());
    // A zero step would divide by zero in the speed measurement below.
    if (dt > 0) {
        glm::vec2 offset = Offset({0, 0});
        if (!_dragging && (offset != glm::vec2{0} || _velocity != glm::vec2{0})) {
            glm::vec2 p = c->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    // Spring back inside the edge.
                    float v = _velocity[axis];
                    // The target is the present position plus the remaining correction, which is
                    // the edge itself, so it stays the same from frame to frame.
                    p[axis] = SmoothDamp(p[axis], p[axis] + offset[axis], v, elasticity, dt);
                    if (std::abs(v) < 1) v = 0;
                    _velocity[axis] = v;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowing independent of frame rate: at
                    // 0.135, a speed of 1000 falls to 135 after one second however it is divided
                    // into frames.
                    _velocity[axis] *= std::pow(decelerationRate, dt);
                    if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                    p[axis] += _velocity[axis] * dt;
                } else {
                    _velocity[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Checks the position about to be set, not the current one, so clamped content
                // never shows past its edge; the axis that hit loses its speed.
                glm::vec2 off = Offset(p - c->AnchoredPosition());
                p += off;
                for (int axis = 0; axis < 2; ++axis)
                    if (off[axis] != 0) _velocity[axis] = 0;
            }
            SetContentPosition(p);
        }
        if (_dragging && inertia) {
            // The speed the content had when let go carries it on.
            glm::vec2 moved = (c->AnchoredPosition() - _lastPosition) / dt;
            // Blends toward the latest speed, by 0.2 at a dt of 0.02 and fully from 0.1 up. One
            // uneven frame does not decide the glide, and holding the pointer still before release
            // lets the speed die away.
            _velocity = glm::mix(_velocity, moved, std::min(1.0f, dt * 10));
        }
    }
    _lastPosition = c->AnchoredPosition();
    Notify();
}

void ScrollRect::OnDisable() {
    // Later OnDrag calls are ignored until a new drag begins, and no old glide resumes on
    // enabling.
    _dragging = false;
    _velocity = {0, 0};
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    glm::vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        float room = c.Size()[axis] - view.Size()[axis];
        // No room means no range to divide by: the axis reads 1 if the content's lower edge lies
        // below the view's, otherwise 0.
        if (room <= 0) {
            out[axis] = view.min[axis] > c.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        out[axis] = (view.min[axis] - c.min[axis]) / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    Transform* c = content.Get();
    if (!c) return;
    Bounds view = ViewBounds(), b = ContentBounds();
    glm::vec2 p = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = b.Size()[axis] - view.Size()[axis];
        if (room <= 0) continue;
        // Places the content's lower edge directly. With a view of 0..100 and content at -20..180,
        // room is 100; n = 0.5 wants -50, so the content moves by -30. Values outside 0..1 are not
        // cut here.
        float wantMin = view.min[axis] - n[axis] * room;
        p[axis] += wantMin - b.min[axis];
    }
    _velocity = {0, 0};
    c->SetAnchoredPosition(p);
    Notify();
}

// Passes the other axis its own current value, so that one stays where it is.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::Notify() {
    glm::vec2 n = NormalizedPosition();
    if (n == _lastNormalized) return;
    // The starting value of -1 on both axes marks that nothing has been read yet; the first
    // reading is stored without raising the event.
    bool first = _lastNormalized == glm::vec2{-1};
    _lastNormalized = n;
    if (!first) onValueChanged.Invoke(n);
}

}  // namespace engine
