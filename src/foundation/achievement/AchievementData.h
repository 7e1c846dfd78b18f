#pragma once
// The designer data of achievements: a container of lines, each line a
// sequence of steps with a threshold and a reward. Lines are kept in the
// order the container lists them.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

namespace Qirv::Achievement {

/// The kind of progress a line follows.
enum class AchievementType { LevelUp = 0, JoinClan = 1, Campaign = 2, League = 3 };
void DescribeEnum(engine::EnumFields<AchievementType>& e);

/// One reward of a step: a resource, card or chest id and how many. `Type`
/// is the designer's reward kind (resource 0, troop 1, hero 2, chest 3,
/// others 4); the game reads only the id and the quantity.
class AchievementReward {
public:
    int Type = 0;
    std::string Id;
    int Qty = 0;
    static void Describe(engine::Fields<AchievementReward>& f);
    bool operator==(const AchievementReward&) const = default;
};

/// One step of a line.
class AchievementAsset : public engine::Asset {
public:
    std::string Id;
    AchievementType Type = AchievementType::LevelUp;
    int Value = 0;
    std::vector<AchievementReward> Reward;
    static void Describe(engine::Fields<AchievementAsset>& f);
};

/// One line: its name (a phrase whose one parameter is a step's target),
/// icon, tip phrase and steps in order.
class AchievementAssetGroup : public engine::Asset {
public:
    std::string DisplayName;
    engine::Ref<engine::Sprite> Icon;
    std::string Tip;
    std::vector<engine::Ref<AchievementAsset>> Assets;
    static void Describe(engine::Fields<AchievementAssetGroup>& f);
};

/// Every line by its key, loaded by the name `kContainerAsset`.
class AchievementData_Container : public engine::Asset {
public:
    static constexpr const char* kContainerAsset = "AchievementData_Container";

    engine::OrderedMap<std::string, engine::Ref<AchievementAssetGroup>> Data;

    /// Every step of every line by its id; a later step with the same id
    /// replaces the earlier.
    engine::OrderedMap<std::string, AchievementAsset*> GetDataObject() const;

    static void Describe(engine::Fields<AchievementData_Container>& f);
};

}  // namespace Qirv::Achievement
