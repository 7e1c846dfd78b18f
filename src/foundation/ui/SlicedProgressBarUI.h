#pragma once
// SlicedProgressBarUI: a progress bar whose two layers are resized
// rectangles, each keeping one end at the bar's left end (or its right end
// when inverted). The layers' pivots sit on their left edges.

#include "foundation/ui/ProgressBarUI.h"

namespace Qirv {

class SlicedProgressBarUI : public ProgressBarUI {
public:
    static void Describe(engine::Fields<SlicedProgressBarUI>& f) {
        f.Base<ProgressBarUI>().Name("SlicedProgressBarUI");
    }

protected:
    void OnForegroundChanged(float p) override { Resize(_foreground.Get(), _fgSize, _fgPos, p); }
    void OnMidgroundChanged(float p) override { Resize(_midground.Get(), _mgSize, _mgPos, p); }

private:
    void Resize(engine::Transform* layer, glm::vec2& size, glm::vec2& pos, float p);
};

}  // namespace Qirv
