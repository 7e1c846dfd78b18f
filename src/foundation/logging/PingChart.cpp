/*
 * Draws each value as a bar cloned from a hidden template and keeps all bars fitted to a running
 * range. Add settles the range first, resizing the existing bars if it changed, and then sizes the
 * new bar and puts bar and value at the front of two parallel lists. The same index must mean the
 * same ping in both lists, since RefreshAll pairs them.
 */
#include "foundation/logging/PingChart.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/core/World.h"

namespace Qirv::Logging {

namespace {
bool NearlyEqual(float a, float b) {
    // The tolerance is relative, so against 0 only the tiny fixed floor counts: 0.001 is not
    // nearly equal to 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1754944e-38f * 8);
}
// Drops the fraction without rounding: 119.9 shows as "119".
std::string Whole(float v) { return std::to_string(int64_t(std::trunc(v))); }
}  // namespace

void PingChart::Describe(engine::Fields<PingChart>& f) {
    f.Base<engine::Component>().Name("PingChart");
    f.Add("lineRef", &PingChart::_lineRef).Required();
    f.Add("content", &PingChart::_content).Required();
    f.Add("txtMax", &PingChart::_txtMax);
    f.Add("txtMin", &PingChart::_txtMin);
    f.Add("txtValue", &PingChart::_txtValue);
    f.Add("lineValue", &PingChart::_lineValue);
    f.Add("paddingBottom", &PingChart::_paddingBottom);
    f.Add("spanX", &PingChart::_spanX);
}

void PingChart::Awake() {
    if (auto* content = _content.Get()) _height = content->Size().y;
    // The template itself stays hidden; Add switches on each copy.
    if (auto* ref = _lineRef.Get()) ref->SetActive(false);
}

// A range of no width (every value the same zero) would divide by zero:
// such a chart draws its bars at the floor.
float PingChart::HeightOf(float v) const {
    // The minimum lands on the bottom padding and the maximum on the full height. With a range of
    // 80 to 120, padding 10 and height 110, a value of 100 gives 10 + 0.5 * 100 = 60.
    float range = _max - _min;
    float share = std::abs(range) > 1e-6f ? (v - _min) / range : 0.f;
    return float(_paddingBottom) + share * (_height - float(_paddingBottom));
}

void PingChart::SetLabels(bool max, bool min) {
    if (max)
        if (auto* t = _txtMax.Get()) t->SetText(Whole(_max));
    if (min)
        if (auto* t = _txtMin.Get()) t->SetText(Whole(_min));
}

void PingChart::RefreshAll() {
    for (size_t i = 0; i < _rts.size() && i < _values.size(); ++i)
        if (auto* b = _rts[i].Get()) b->SetSize({b->Size().x, HeightOf(_values[i])});
    if (auto* w = engine::World::CurrentOrNull()) _lastTimeRefreshAll = float(w->RealTime());
}

bool PingChart::NarrowRange() {
    if (_values.empty()) return false;
    auto [lo, hi] = std::minmax_element(_values.begin(), _values.end());
    bool narrowed = false;
    // With a maximum of 300 and a highest value of 100, 100 is below 210, so the maximum drops to
    // 120.
    if (*hi < _max * 0.7f) {
        _max = *hi * 1.2f;
        narrowed = true;
    }
    if (*lo > _min * 1.3f) {
        _min = *lo * 0.8f;
        narrowed = true;
    }
    return narrowed;
}

void PingChart::Add(float value) {
    engine::Object* ref = _lineRef.Get();
    engine::Transform* content = _content.Get();
    if (!ref || !content) return;
    engine::Object* bar = engine::Instantiate(ref, content->GetObject(), false);
    bar->SetActive(true);

    float now = 0;
    if (auto* w = engine::World::CurrentOrNull()) now = float(w->RealTime());
    if (_values.empty()) {
        // Scaling zero by 1.2 and 0.8 would leave a range of no width, so a fixed one puts the bar
        // halfway up.
        if (NearlyEqual(value, 0)) {
            _max = 1;
            _min = -1;
        } else {
            // A first ping of 100 gives the range 80 to 120.
            _max = value * 1.2f;
            _min = value * 0.8f;
        }
        SetLabels(true, true);
        RefreshAll();
    } else if (value > _max) {
        _max = value * 1.2f;
        SetLabels(true, false);
        RefreshAll();
    } else if (value < _min) {
        _min = value * 0.8f;
        SetLabels(false, true);
        RefreshAll();
    } else if (now - _lastTimeRefreshAll > 2 && NarrowRange()) {
        // Widening also restarts the two-second wait, because RefreshAll records the time.
        SetLabels(true, true);
        RefreshAll();
    }

    engine::Transform* rt = bar->GetTransform();
    float h = HeightOf(value);
    rt->SetSize({rt->Size().x, h});
    if (auto* line = _lineValue.Get()) line->SetAnchoredPosition({line->AnchoredPosition().x, h});
    if (auto* t = _txtValue.Get()) t->SetText(Whole(value));

    _rts.insert(_rts.begin(), engine::Ref<engine::Transform>(rt));
    _values.insert(_values.begin(), value);
    while (_rts.size() > kMaxBars) {
        if (auto* oldest = _rts.back().Get()) engine::Object::Destroy(oldest->GetObject());
        _rts.pop_back();
    }
    if (_values.size() > kMaxBars) _values.resize(kMaxBars);
    // The newest bar stands at 0 and older ones step left: with a span of 4 the third is at -8.
    for (size_t i = 0; i < _rts.size(); ++i)
        if (auto* b = _rts[i].Get()) b->SetAnchoredPosition({-_spanX * float(i), b->AnchoredPosition().y});
}

}  // namespace Qirv::Logging
