/*
 * Draws a frame-rate history as bars copied from a hidden template, scaled to the component's
 * height as measured in Awake.
 */
#include "foundation/logging/FPSChart.h"

#include "engine/content/Instantiate.h"

namespace Qirv::Logging {

void FPSChart::Describe(engine::Fields<FPSChart>& f) {
    f.Base<engine::Component>().Name("FPSChart");
    f.Add("lineRef", &FPSChart::_lineRef).Required();
    f.Add("content", &FPSChart::_content).Required();
    f.Add("spanX", &FPSChart::_spanX);
}

void FPSChart::Awake() {
    _height = GetTransform()->Size().y;
    if (auto* ref = _lineRef.Get()) ref->SetActive(false);
}

void FPSChart::Add(float fps) {
    engine::Object* ref = _lineRef.Get();
    engine::Transform* content = _content.Get();
    if (!ref || !content) return;
    engine::Object* bar = engine::Instantiate(ref, content->GetObject(), false);
    bar->SetActive(true);
    engine::Transform* rt = bar->GetTransform();
    // With a height of 120, 30 frames a second give a bar 60 units tall.
    rt->SetSize({rt->Size().x, fps / 60.f * _height});
    _rts.insert(_rts.begin(), engine::Ref<engine::Transform>(rt));
    while (_rts.size() > kMaxBars) {
        if (auto* oldest = _rts.back().Get()) engine::Object::Destroy(oldest->GetObject());
        _rts.pop_back();
    }
    // The whole row shifts at each sample: with a span of 4, the newest bar sits at 0 and the
    // fourth at -12.
    for (size_t i = 0; i < _rts.size(); ++i)
        if (auto* b = _rts[i].Get()) b->SetAnchoredPosition({-_spanX * float(i), b->AnchoredPosition().y});
}

}  // namespace Qirv::Logging
