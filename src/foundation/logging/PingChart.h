#pragma once
// PingChart: a small bar chart of the recent network pings, scaled to a
// range that widens at once when a value leaves it and narrows again, at
// most every two seconds, when the values have come well inside it. Labels
// show the range's ends and the newest value; a marker line stands at the
// newest bar's height. It keeps the last 50 bars.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace Qirv::Logging {

class PingChart : public engine::Component {
public:
    static void Describe(engine::Fields<PingChart>& f);

    void Add(float value);
    float Max() const { return _max; }
    float Min() const { return _min; }
    const std::vector<float>& Values() const { return _values; }
    const std::vector<engine::Ref<engine::Transform>>& Bars() const { return _rts; }
    float HeightOf(float v) const;

    static constexpr size_t kMaxBars = 50;

protected:
    void Awake() override;

private:
    void SetLabels(bool max, bool min);
    void RefreshAll();
    bool NarrowRange();

    engine::Ref<engine::Object> _lineRef;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Text> _txtMax, _txtMin, _txtValue;
    engine::Ref<engine::Transform> _lineValue;
    int _paddingBottom = 0;
    std::vector<engine::Ref<engine::Transform>> _rts;  // newest first
    std::vector<float> _values;                        // newest first
    float _max = 0, _min = 0;
    float _height = 10;
    float _spanX = 4;
    float _lastTimeRefreshAll = 0;
};

}  // namespace Qirv::Logging
