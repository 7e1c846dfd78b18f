#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "data/records/BaseServerData.h"
#include "data/records/RewardItemData.h"
#include "foundation/json/JsonReader.h"

/// One conquest stage as the back end describes it: the enemy, the rewards
/// (kept raw until first asked for) and the scores.
class ConquerProgressData : public BaseServerData {
public:
    std::shared_ptr<ArmyData_Server> EnemyArmy;
    std::vector<std::string> UsedTroops;
    int WinScore = 0;
    int TimeScore = 0;
    int CasualtiesScore = 0;
    int Score = 0;
    int TroopSize = 0;
    std::string EnvironmentId;

    /// The rewards, converted from the raw list once; later calls give the same list.
    std::vector<std::shared_ptr<RewardItemData>>& Rewards();

    static void Describe(engine::Fields<ConquerProgressData>& f);

private:
    Qirv::Json::JsonReader _rewardReader;
    std::optional<std::vector<std::shared_ptr<RewardItemData>>> _rewards;
};
