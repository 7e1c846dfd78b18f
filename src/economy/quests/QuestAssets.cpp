/*
 * Registers the fields of the quest definitions under their names. QuestVariant names no asset
 * base because it is a plain value held inside QuestAsset's map, while the other two are assets
 * themselves.
 */
#include "economy/quests/QuestAssets.h"

void QuestVariant::Describe(engine::Fields<QuestVariant>& f) {
    f.Name("QuestVariant");
    f.Add("TargetValue", &QuestVariant::TargetValue);
    f.Add("QuestPoint", &QuestVariant::QuestPoint);
    f.Add("VariantRewards", &QuestVariant::VariantRewards);
}

void QuestAsset::Describe(engine::Fields<QuestAsset>& f) {
    f.Base<engine::Asset>().Name("QuestAsset");
    f.Add("Key", &QuestAsset::Key);
    f.Add("Variants", &QuestAsset::Variants);
}

void QuestContainer::Describe(engine::Fields<QuestContainer>& f) {
    f.Base<engine::Asset>().Name("QuestContainer");
    f.Add("data", &QuestContainer::data);
}
