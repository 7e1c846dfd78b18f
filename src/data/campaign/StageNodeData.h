/*
 * Plain data for one stage, with its army, rewards, score and background.
 */
#pragma once
// What a previewed stage hands to the stage preview card.

#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyData_Battle.h"
#include "data/assets/StageData_Editor.h"
#include "data/records/RewardItemData.h"

class StageNodeData {
public:
    std::string _chapterId;
    std::string _stageId;
    // Never null on a new node; copying a node shares the army instead of duplicating it.
    std::shared_ptr<ArmyData_Battle> _armyData = std::make_shared<ArmyData_Battle>();
    std::vector<RewardItemData> _rewardItems;
    std::vector<RewardItemData> _rewardCards;
    int _score = 0;
    engine::Ref<BattleEnvironment> _environment;
};
