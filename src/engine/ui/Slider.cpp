/*
 * Keeps one number within limits and places a fill and a handle to match it. Pointer events go
 * through FollowPointer, which turns a screen point into a fraction of the track, then through
 * SetNormalizedValue and SetValue, which end in Set. Set stores, redraws and only then raises the
 * event, so listeners see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DescribeEnum(EnumFields<SliderDirection>& e) {
    e("LeftToRight", SliderDirection::LeftToRight)("RightToLeft", SliderDirection::RightToLeft)(
        "BottomToTop", SliderDirection::BottomToTop)("TopToBottom", SliderDirection::TopToBottom);
}

void Slider::Describe(Fields<Slider>& f) {
    f.Base<Selectable>().Name("Slider");
    f.Add("minValue", &Slider::minValue);
    f.Add("maxValue", &Slider::maxValue);
    f.Add("wholeNumbers", &Slider::wholeNumbers);
    f.Add("value", &Slider::_value);
    f.Add("direction", &Slider::direction);
    f.Add("fillRect", &Slider::fillRect);
    f.Add("handleRect", &Slider::handleRect);
    f.Add("onValueChanged", &Slider::onValueChanged);
    f.Action("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    Selectable::Awake();
    // Written directly, so the value from content is brought within the limits without raising the
    // event.
    _value = Clamp(_value);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order, and std::clamp needs the lower one first: 10 and 0
    // become 0 and 10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == _value) {
        // The limits and direction are public fields that may have changed since the last call, so
        // the visuals are placed again even for an equal value.
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Works for swapped limits too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    if (Transform* fill = fillRect.Get()) {
        glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        if (Reversed()) {
            // Reversed, the fill grows from the far end: n = 0.25 spans 0.75 to 1. The other axis
            // keeps its anchors.
            lo[axis] = 1 - n;
            hi[axis] = 1;
        } else {
            lo[axis] = 0;
            hi[axis] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (Transform* handle = handleRect.Get()) {
        glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

Transform* Slider::Track() const {
    if (Transform* f = fillRect.Get(); f && f->Parent()) return f->Parent();
    if (Transform* h = handleRect.Get(); h && h->Parent()) return h->Parent();
    return GetTransform();
}

void Slider::FollowPointer(glm::vec2 screen) {
    Transform* track = Track();
    glm::vec2 local;
    if (!track || !ScreenToLocal(track, screen, local)) return;
    Rect r = track->LocalRect();
    int axis = Axis();
    float start = axis == 0 ? r.x : r.y, length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    float n = std::clamp((local[axis] - start) / length, 0.0f, 1.0f);
    // A track starting at -100 and 200 long, touched at 50, gives n = 0.75; reversed, that is
    // 0.25.
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnBeginDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace engine
