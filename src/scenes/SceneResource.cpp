#include "scenes/SceneResource.h"

void DescribeEnum(engine::EnumFields<SceneType>& e) {
    e("Loading", SceneType::Loading)("City", SceneType::City)("Campaign", SceneType::Campaign)(
        "StageInfo", SceneType::StageInfo)("BattleCampaign", SceneType::BattleCampaign)(
        "BattleArena", SceneType::BattleArena)("LoadingKicked", SceneType::LoadingKicked)(
        "LoadingTutorial", SceneType::LoadingTutorial)("BattleTutorial", SceneType::BattleTutorial)(
        "BattleTraining", SceneType::BattleTraining)("LoadingBalance", SceneType::LoadingBalance)(
        "StageInfo_Defensive", SceneType::StageInfo_Defensive)("Conquer", SceneType::Conquer)(
        "Archery", SceneType::Archery)("ClanBoss", SceneType::ClanBoss);
}

void SceneData::Describe(engine::Fields<SceneData>& f) {
    f.Add("_type", &SceneData::_type);
    f.Add("_path", &SceneData::_path);
}

void SceneResource::Describe(engine::Fields<SceneResource>& f) {
    f.Base<engine::Asset>();
    f.Add("_scenes", &SceneResource::_scenes);
}

std::shared_ptr<SceneData> SceneResource::Find(SceneType type) const {
    for (const auto& row : _scenes)
        if (row && row->_type == type) return row;
    return nullptr;
}

std::optional<std::string> SceneResource::GetScenePath(SceneType type) const {
    if (auto row = Find(type)) return row->_path;
    return std::nullopt;
}
