/*
 * Sizes a layer by its fraction and places its left edge; inverted, a 200-wide bar at 0.25 spans
 * 50 to 100.
 */
#include "foundation/ui/SlicedProgressBarUI.h"

namespace Qirv {

void SlicedProgressBarUI::Resize(engine::Transform* layer, glm::vec2& size, glm::vec2& pos, float p) {
    size.x = _size.x * p;
    pos.x = _invert ? _size.x * (0.5f - p) : -0.5f * _size.x;
    if (!layer) return;
    layer->SetSize(size);
    layer->SetAnchoredPosition(pos);
}

}  // namespace Qirv
