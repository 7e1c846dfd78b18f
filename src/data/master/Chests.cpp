/*
 * Registers the chest fields for loading, works out how many cards of a rarity a chest holds, and
 * finds chest records by dotted id. A lookup first cuts the id down to its group, then scans that
 * group's records for the full id.
 */
#include "data/master/Chests.h"

#include <cmath>

void ChestInfoAsset::Describe(engine::Fields<ChestInfoAsset>& f) {
    f.Base<engine::Asset>().Name("ChestInfoAsset");
    f.Add("ChestId", &ChestInfoAsset::ChestId);
    f.Add("League", &ChestInfoAsset::League);
    f.Add("Manual", &ChestInfoAsset::Manual);
    f.Add("Gold", &ChestInfoAsset::Gold);
    f.Add("GoldVariant", &ChestInfoAsset::GoldVariant);
    f.Add("CardCount", &ChestInfoAsset::CardCount);
    f.Add("DifferentCard", &ChestInfoAsset::DifferentCard);
    f.Add("RareRatio", &ChestInfoAsset::RareRatio);
    f.Add("EpicRatio", &ChestInfoAsset::EpicRatio);
    f.Add("LegendRatio", &ChestInfoAsset::LegendRatio);
    f.Add("EventTags", &ChestInfoAsset::EventTags);
}

int ChestInfoAsset::Whole(double ratio) const {
    // Written as a negation so that NaN is refused along with zero and negative ratios; such a
    // rarity yields no cards.
    if (!(ratio > 0)) return 0;
    // A ratio means one card in that many: 25 cards at a ratio of 10 give 2.5, so 2 are certain.
    return int(std::trunc(CardCount / ratio));
}

double ChestInfoAsset::Fraction(double ratio) const {
    if (!(ratio > 0)) return 0;
    double q = CardCount / ratio;
    // The part Whole drops: 25 cards at a ratio of 10 leave 0.5, and at 4000 they leave 0.00625.
    return q - std::trunc(q);
}

void ChestInfoGroupAsset::Describe(engine::Fields<ChestInfoGroupAsset>& f) {
    f.Base<engine::Asset>().Name("ChestInfoGroupAsset");
    f.Add("ChestGroupId", &ChestInfoGroupAsset::ChestGroupId);
    f.Add("DisplayName", &ChestInfoGroupAsset::DisplayName);
    f.Add("DisplayDamagedName", &ChestInfoGroupAsset::DisplayDamagedName);
    f.Add("SkinName", &ChestInfoGroupAsset::SkinName);
    f.Add("SkinDamagedName", &ChestInfoGroupAsset::SkinDamagedName);
    f.Add("displayImgLeagueInfo", &ChestInfoGroupAsset::displayImgLeagueInfo);
    f.Add("SkeletonDataAsset", &ChestInfoGroupAsset::SkeletonDataAsset);
    f.Add("Data", &ChestInfoGroupAsset::Data);
}

ChestInfoGroupAsset* ChestInfo_Container::GetChestInfoGroup(const std::string& chestId) const {
    size_t first = chestId.find('.');
    if (first == std::string::npos) return nullptr;
    size_t second = chestId.find('.', first + 1);
    // For "Chest.Fire.3" the dots are at 5 and 10, so the first 10 characters give "Chest.Fire".
    // With only one dot, second is npos and substr keeps the whole id.
    std::string group = chestId.substr(0, second);
    const engine::Ref<ChestInfoGroupAsset>* g = ChestGroups.find(group);
    return g ? g->Get() : nullptr;
}

ChestInfoAsset* ChestInfo_Container::GetChestInfo(const std::string& chestId) const {
    ChestInfoGroupAsset* group = GetChestInfoGroup(chestId);
    if (!group) return nullptr;
    // Records are compared by their ChestId field, not by asset name.
    for (const auto& level : group->Data)
        if (level && level->ChestId == chestId) return level.Get();
    return nullptr;
}

// Flattens all groups into a new map on each call, so a caller with many lookups should keep the
// result.
engine::OrderedMap<std::string, engine::Ref<ChestInfoAsset>> ChestInfo_Container::GetDataObject() const {
    engine::OrderedMap<std::string, engine::Ref<ChestInfoAsset>> all;
    for (const auto& [id, group] : ChestGroups)
        if (group)
            for (const auto& level : group->Data)
                if (level) all.set(level->ChestId, level);
    return all;
}
