/*
 * Describes the scene table and finds its rows by a scan in table order; Find hands out the shared
 * row itself, while GetScenePath copies the path.
 */
#include "scenes/SceneResource.h"

void SceneData::Describe(engine::Fields<SceneData>& f) {
    f.Add("_type", &SceneData::_type);
    f.Add("_path", &SceneData::_path);
}

void SceneResource::Describe(engine::Fields<SceneResource>& f) {
    f.Base<engine::Asset>();
    f.Add("_scenes", &SceneResource::_scenes);
}

std::shared_ptr<SceneData> SceneResource::Find(SceneType type) const {
    // Null rows are skipped.
    for (const auto& row : _scenes)
        if (row && row->_type == type) return row;
    return nullptr;
}

std::optional<std::string> SceneResource::GetScenePath(SceneType type) const {
    if (auto row = Find(type)) return row->_path;
    return std::nullopt;
}
