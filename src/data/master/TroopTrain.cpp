/*
 * Turns the container's list into a table keyed by asset name without folders, passing over empty
 * entries.
 */
#include "data/master/TroopTrain.h"

#include "data/master/ValueAssets.h"

engine::OrderedMap<std::string, engine::Ref<TroopTrainAsset>> TroopTrain_Container::GetDataObject() const {
    engine::OrderedMap<std::string, engine::Ref<TroopTrainAsset>> dict;
    for (const auto& a : cardTrainAssets)
        if (a) dict.set(DataAssetName(*a), a);
    return dict;
}
