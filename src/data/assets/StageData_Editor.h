#pragma once
// A campaign stage as designed: its enemy army, its rewards and its
// battle background, and the battle look presets the background names.

#include <string>
#include <vector>

#include "data/assets/DesignerArmy.h"
#include "data/assets/RewardItemData_Editor.h"
#include "engine/content/Template.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

/// Marks the data assets that describe a stage.
class IStageData {
public:
    virtual ~IStageData() = default;
};

class BattleEnvironment : public engine::Asset {
public:
    std::string _name;
    engine::Ref<engine::Sprite> _background;
    engine::Ref<engine::Template> _weather;

    const std::string& Name() const { return _name; }
    engine::Sprite* Background() const { return _background.Get(); }
    engine::Template* Weather() const { return _weather.Get(); }

    static const ChoiceList& EnvironmentsMap();
    /// "Environments/" + id, or the forest preset when there is none.
    static BattleEnvironment* Create(const std::string& id);

    static void Describe(engine::Fields<BattleEnvironment>& f) {
        f.Base<engine::Asset>().Name("BattleEnvironment");
        f.Add("_name", &BattleEnvironment::_name);
        f.Add("_background", &BattleEnvironment::_background);
        f.Add("_weather", &BattleEnvironment::_weather);
    }
};

class StageData_Editor : public engine::Asset, public IStageData {
public:
    ArmyData_Editor Army;
    std::vector<RewardItemData_Editor> Reward;
    std::vector<RewardItemData_Editor> CardReward;
    std::string StageId;
    int test = 0;
    std::string EnvironmentId = "Environment.Forest.Default";

    static const ChoiceList& EnvironmentsMap() { return BattleEnvironment::EnvironmentsMap(); }

    static void Describe(engine::Fields<StageData_Editor>& f) {
        f.Base<engine::Asset>().Name("StageData_Editor");
        f.Add("Army", &StageData_Editor::Army);
        f.Add("Reward", &StageData_Editor::Reward);
        f.Add("CardReward", &StageData_Editor::CardReward);
        f.Add("StageId", &StageData_Editor::StageId);
        f.Add("test", &StageData_Editor::test);
        f.Add("EnvironmentId", &StageData_Editor::EnvironmentId);
    }
};
