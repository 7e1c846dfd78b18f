#pragma once
// CameraData: the camera settings for one screen shape. An entry whose
// camera size or ratio is 0 is not used.

#include <glm/vec3.hpp>

#include "engine/core/Fields.h"

struct CameraData {
    static void Describe(engine::Fields<CameraData>& f) {
        f.Add("width", &CameraData::_width);
        f.Add("height", &CameraData::_height);
        f.Add("ratio", &CameraData::_ratio);
        f.Add("cameraSize", &CameraData::_cameraSize);
        f.Add("cameraPos", &CameraData::_cameraPos);
    }

    float _width = 0;
    float _height = 0;
    float _ratio = 0;
    float _cameraSize = 0;
    glm::vec3 _cameraPos{0, 0, 0};

    bool operator==(const CameraData&) const = default;
};
