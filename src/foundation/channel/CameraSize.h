#pragma once
// CameraSize: fits the camera on its object to the screen's shape once,
// when created, from the nearest entry of its CameraSizeAsset (size and
// position). A later change of the window's shape is not followed.

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "foundation/channel/CameraSizeAsset.h"

namespace Qirv::CameraSize {

class CameraSize : public engine::Component {
public:
    static void Describe(engine::Fields<CameraSize>& f);

    /// The CameraSize created last, or null.
    static CameraSize* Default() { return _default.Get(); }

    float CameraRatio() const { return _ratio; }
    CameraSizeAsset* Asset() const { return _cameraSizeAssets.Get(); }
    void SetAsset(engine::Ref<CameraSizeAsset> asset) { _cameraSizeAssets = std::move(asset); }
    /// Applies the entry nearest the ratio in use; the camera stays as it
    /// is when the asset has no usable entry.
    void SetCam();

protected:
    void Awake() override;

private:
    static engine::Ref<CameraSize> _default;
    engine::Ref<CameraSizeAsset> _cameraSizeAssets;
    engine::Ref<engine::Camera> _camera;
    float _ratio = 0;
};

}  // namespace Qirv::CameraSize
