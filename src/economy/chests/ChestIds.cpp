/*
 * Turns outside ids into shipped records. A templated id goes through WithLeague first, since
 * braces fail IsPlainId, which guards each lookup.
 */
#include "economy/chests/ChestIds.h"

#include <cctype>

#include "data/assets/CardAsset.h"
#include "data/master/DatabaseManager.h"

namespace ChestIds {

// For "A.{0}.B" and league 1, it copies "A.", adds "1", resumes after the placeholder and appends
// ".B". Inserted text is not searched again.
std::string WithLeague(const std::string& id, int league) {
    static const std::string kPlaceholder = "{0}";
    std::string out;
    std::string value = std::to_string(league);
    size_t from = 0;
    for (size_t at = id.find(kPlaceholder); at != std::string::npos; at = id.find(kPlaceholder, from)) {
        out.append(id, from, at - from);
        out += value;
        from = at + kPlaceholder.size();
    }
    out.append(id, from, std::string::npos);
    return out;
}

bool IsPlainId(const std::string& id) {
    if (id.empty()) return false;
    // The unsigned type matters: isalnum is undefined for negative char values.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    // Single dots separate parts of an id, but two in a row are refused.
    return id.find("..") == std::string::npos;
}

ChestInfoGroupAsset* FindGroup(const std::string& chestId) {
    if (!IsPlainId(chestId)) return nullptr;
    ChestInfo_Container* container = DatabaseManager::Current().ChestInfoContainer();
    return container ? container->GetChestInfoGroup(chestId) : nullptr;
}

ChestInfoAsset* FindLevel(const std::string& chestId) {
    if (!IsPlainId(chestId)) return nullptr;
    ChestInfo_Container* container = DatabaseManager::Current().ChestInfoContainer();
    return container ? container->GetChestInfo(chestId) : nullptr;
}

CardAsset* FindCard(const std::string& rewardId) {
    if (!IsPlainId(rewardId)) return nullptr;
    return CardAsset::Load(rewardId);
}

}  // namespace ChestIds
