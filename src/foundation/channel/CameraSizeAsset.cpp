/*
 * Keeps a table of camera settings keyed by screen ratio, and searches it for the closest usable
 * entry.
 */
#include "foundation/channel/CameraSizeAsset.h"

#include <cmath>

namespace Qirv::CameraSize {

void CameraSizeAsset::CalcRatio() {
    for (CameraData& d : _cameraDatas)
        if (d._width != 0 && d._height != 0) d._ratio = d._width / d._height;
}

bool CameraSizeAsset::GetCameraSize(float ratio, float& cameraSize, glm::vec3& cameraPosition) {
    if (_cameraDatas.empty()) return false;
    // Refreshed before every search, so widths and heights edited through AllRatio count; an entry
    // with either at 0 keeps its stored ratio.
    CalcRatio();
    const CameraData* best = nullptr;
    float bestDistance = 0;
    for (const CameraData& d : _cameraDatas) {
        if (d._cameraSize == 0 || d._ratio == 0) continue;
        float distance = std::fabs(ratio - d._ratio);
        // With entries at 1.33 and 1.78, a ratio of 1.6 is 0.27 and 0.18 away, so the second wins.
        if (!best || distance < bestDistance) {
            best = &d;
            bestDistance = distance;
        }
    }
    if (!best) return false;
    cameraSize = best->_cameraSize;
    cameraPosition = best->_cameraPos;
    return true;
}

// Compares with the ratios as stored, without recalculating them; when none matches, the table
// stays as it is.
void CameraSizeAsset::SetData(float ratio, float size, glm::vec3 position) {
    for (CameraData& d : _cameraDatas)
        if (std::fabs(d._ratio - ratio) < 0.001f) {
            d._cameraSize = size;
            d._cameraPos = position;
            return;
        }
}

}  // namespace Qirv::CameraSize
