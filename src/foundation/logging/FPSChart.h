#pragma once
// FPSChart: a small bar chart of the recent frame rates, newest at the
// right. 60 frames a second fill the chart's height; faster rates draw
// taller bars. It keeps the last 50 bars.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Qirv::Logging {

class FPSChart : public engine::Component {
public:
    static void Describe(engine::Fields<FPSChart>& f);

    void Add(float fps);
    const std::vector<engine::Ref<engine::Transform>>& Bars() const { return _rts; }
    float ChartHeight() const { return _height; }

    static constexpr size_t kMaxBars = 50;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Object> _lineRef;
    engine::Ref<engine::Transform> _content;
    std::vector<engine::Ref<engine::Transform>> _rts;  // newest first
    float _height = 10;
    float _spanX = 4;
};

}  // namespace Qirv::Logging
