/*
 * Measures the camera's shape on waking, then applies the size and position the asset gives for
 * it.
 */
#include "foundation/channel/CameraSize.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Qirv::CameraSize {

engine::Ref<CameraSize> CameraSize::_default;

void CameraSize::Describe(engine::Fields<CameraSize>& f) {
    f.Base<engine::Component>();
    f.Add("cameraSizeAssets", &CameraSize::_cameraSizeAssets).Required();
}

void CameraSize::Awake() {
    _default = this;
    _camera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = _camera.Get()) {
        glm::vec2 half = camera->HalfExtents();
        // Half extents of 8 by 4.5 give about 1.78; a height of 0 gives ratio 0 instead of a
        // division by zero.
        _ratio = half.y > 0 ? half.x / half.y : 0;
    }
    SetCam();
}

// Uses the ratio Awake stored, so a call after SetAsset applies the new table to the same shape. A
// missing asset throws even when the object has no camera.
void CameraSize::SetCam() {
    _camera = GetComponent<engine::Camera>();
    CameraSizeAsset* asset = _cameraSizeAssets.Get();
    if (!asset) throw std::runtime_error("a camera size needs its camera size asset");
    float size = 0;
    glm::vec3 position{0};
    if (asset->GetCameraSize(_ratio, size, position) && _camera) {
        _camera->SetOrthographicSize(size);
        GetTransform()->SetPosition(position);
    }
}

}  // namespace Qirv::CameraSize
