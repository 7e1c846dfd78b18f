#pragma once
// Quest definitions as a designer would write them: a quest's phrase and its
// variants (target, quest points, rewards). Quests reach the player from a
// back end, so nothing in the game reads these yet.

#include <string>
#include <vector>

#include "data/assets/RewardItemData_Editor.h"
#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"

class QuestVariant {
public:
    int TargetValue = 0;
    int QuestPoint = 0;
    std::vector<RewardItemData_Editor> VariantRewards;
    static void Describe(engine::Fields<QuestVariant>& f);
};

class QuestAsset : public engine::Asset {
public:
    std::string Key;
    engine::OrderedMap<std::string, QuestVariant> Variants;
    static void Describe(engine::Fields<QuestAsset>& f);
};

class QuestContainer : public engine::Asset {
public:
    std::vector<engine::Ref<QuestAsset>> data;
    const std::vector<engine::Ref<QuestAsset>>& GetDataObject() const { return data; }
    static void Describe(engine::Fields<QuestContainer>& f);
};
