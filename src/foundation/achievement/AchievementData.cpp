/*
 * Describes the achievement data to the content system by field name and flattens its groups into
 * one lookup by Id. A container holds groups, a group holds steps, and a step carries its reward.
 */
#include "foundation/achievement/AchievementData.h"

namespace Qirv::Achievement {

// The strings are the names content uses; renaming one breaks data that still has the old name.
void DescribeEnum(engine::EnumFields<AchievementType>& e) {
    e("LevelUp", AchievementType::LevelUp)("JoinClan", AchievementType::JoinClan)(
        "Campaign", AchievementType::Campaign)("League", AchievementType::League);
}

void AchievementReward::Describe(engine::Fields<AchievementReward>& f) {
    f.Name("Qirv.Achievement.AchievementReward");
    f.Add("Type", &AchievementReward::Type);
    f.Add("Id", &AchievementReward::Id);
    f.Add("Qty", &AchievementReward::Qty);
}

void AchievementAsset::Describe(engine::Fields<AchievementAsset>& f) {
    f.Base<engine::Asset>().Name("Qirv.Achievement.AchievementAsset");
    f.Add("Id", &AchievementAsset::Id).Required();
    f.Add("Type", &AchievementAsset::Type);
    f.Add("Value", &AchievementAsset::Value);
    f.Add("Reward", &AchievementAsset::Reward);
}

void AchievementAssetGroup::Describe(engine::Fields<AchievementAssetGroup>& f) {
    f.Base<engine::Asset>().Name("Qirv.Achievement.AchievementAssetGroup");
    f.Add("DisplayName", &AchievementAssetGroup::DisplayName);
    f.Add("Icon", &AchievementAssetGroup::Icon);
    f.Add("Tip", &AchievementAssetGroup::Tip);
    f.Add("Assets", &AchievementAssetGroup::Assets);
}

void AchievementData_Container::Describe(engine::Fields<AchievementData_Container>& f) {
    // This name has no namespace prefix, unlike the others here.
    f.Base<engine::Asset>().Name("AchievementData_Container");
    f.Add("Data", &AchievementData_Container::Data);
}

// Built anew on each call: groups of 3 and 2 steps with distinct Ids give five entries. The
// pointers do not own the assets.
engine::OrderedMap<std::string, AchievementAsset*> AchievementData_Container::GetDataObject() const {
    engine::OrderedMap<std::string, AchievementAsset*> byId;
    for (const auto& [key, group] : Data) {
        (void)key;
        // Empty references to groups or steps are skipped, so the map holds no null pointers.
        if (!group) continue;
        for (const auto& step : group->Assets)
            if (step) byId.set(step->Id, step.Get());
    }
    return byId;
}

}  // namespace Qirv::Achievement
