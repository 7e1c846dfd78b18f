/*
 * Erases the marker from a copy of Id, searching on from the same spot, so "Resource.Gold" gives
 * "Gold".
 */
#include "data/records/RewardItemData.h"

std::string RewardItemData::GetResourceName() const {
    static const std::string marker = "Resource.";
    std::string out = Id;
    for (size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at)) out.erase(at, marker.size());
    return out;
}
