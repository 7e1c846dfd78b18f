#pragma once
// Troop training levels: one asset a level, named "Train.<class>.<level>".

#include <string>
#include <vector>

#include "data/assets/RewardItemData_Editor.h"
#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"

class TroopTrainAsset : public engine::Asset {
public:
    int ExpGain = 0;
    /// What reaching the level costs.
    RewardItemData_Editor ResReq;
    static void Describe(engine::Fields<TroopTrainAsset>& f) {
        f.Base<engine::Asset>().Name("TroopTrainAsset");
        f.Add("ExpGain", &TroopTrainAsset::ExpGain);
        f.Add("ResReq", &TroopTrainAsset::ResReq);
    }
};

class TroopTrain_Container : public engine::Asset {
public:
    std::vector<engine::Ref<TroopTrainAsset>> cardTrainAssets;
    /// Asset name to asset; a later duplicate wins.
    engine::OrderedMap<std::string, engine::Ref<TroopTrainAsset>> GetDataObject() const;
    static void Describe(engine::Fields<TroopTrain_Container>& f) {
        f.Base<engine::Asset>().Name("TroopTrain_Container");
        f.Add("cardTrainAssets", &TroopTrain_Container::cardTrainAssets);
    }
};
