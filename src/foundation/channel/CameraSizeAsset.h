#pragma once
// CameraSizeAsset: camera settings for several screen shapes. A screen
// takes the entry whose ratio is nearest its own; the chapter maps use the
// same table to frame a stage.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Asset.h"
#include "foundation/channel/CameraData.h"

namespace Qirv::CameraSize {

class CameraSizeAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<CameraSizeAsset>& f) {
        f.Base<engine::Asset>();
        f.Add("cameraDatas", &CameraSizeAsset::_cameraDatas);
    }

    std::vector<CameraData>& AllRatio() { return _cameraDatas; }
    /// Entries with a width and a height take ratio = width / height.
    void CalcRatio();
    /// The nearest usable entry's size and position (the earlier one on a
    /// tie); false, with the outputs untouched, when there is none.
    bool GetCameraSize(float ratio, float& cameraSize, glm::vec3& cameraPosition);
    bool GetCameraSize(float screenWidth, float screenHeight, float& cameraSize, glm::vec3& cameraPosition) {
        return GetCameraSize(screenWidth / screenHeight, cameraSize, cameraPosition);
    }
    /// Stores size and position on the first entry within 0.001 of `ratio`.
    void SetData(float ratio, float size, glm::vec3 position);

private:
    std::vector<CameraData> _cameraDatas;
};

}  // namespace Qirv::CameraSize
