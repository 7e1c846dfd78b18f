#pragma once

#include <memory>
#include <string>

#include "data/records/BaseServerData.h"
#include "data/records/RewardItemData.h"

/// One daily quest: what it counts, how far it got and what it gives.
class QuestData : public BaseServerData {
public:
    int QuestPoint = 0;
    std::string Key;
    int TargetValue = 0;
    int Value = 0;
    std::shared_ptr<RewardItemData> Reward;

    static void Describe(engine::Fields<QuestData>& f) {
        f.Base<BaseServerData>();
        f.Add("QuestPoint", &QuestData::QuestPoint);
        f.Add("Key", &QuestData::Key);
        f.Add("TargetValue", &QuestData::TargetValue);
        f.Add("Value", &QuestData::Value);
        f.Add("Reward", &QuestData::Reward);
    }
};
