/*
 * Decides which record class a piece of server data is read into. The constructor fills TypeMap
 * from JSON, GetTypeFromId matches an id against its fragments to get a class name, and RecordType
 * turns that name into type information through a fixed table. A null type means that no record
 * kind is known, and callers have to handle it.
 */
#include "data/server/ServerDataFormat.h"

#include <map>

#include "data/army/ArmyData_Server.h"
#include "data/player/ProfileData.h"
#include "data/records/BattleLogData.h"
#include "data/records/BattleLogMeta.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CaravanSlotData.h"
#include "data/records/CardProgressData.h"
#include "data/records/CasualtiesData.h"
#include "data/records/ChallengeProgressData.h"
#include "data/records/ConquerProgressData.h"
#include "data/records/DevicePingInfo.h"
#include "data/records/FirebasePlayerProfile.h"
#include "data/records/LootSlotData.h"
#include "data/records/MerchandiseData.h"
#include "data/records/ProfileStats.h"
#include "data/records/QuestData.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/ResourceData.h"
#include "data/records/ResourceServerData.h"
#include "data/records/RewardCacheData.h"
#include "data/records/RewardItemData.h"
#include "data/records/ScoutData.h"
#include "data/records/ServerConfigData.h"
#include "data/records/ShopInfoData.h"
#include "data/records/ShopItemData.h"
#include "data/records/SkinData.h"
#include "data/records/StringServerData.h"
#include "data/records/TechProgressData.h"
#include "engine/core/Fields.h"

// Anything but an object leaves the map empty, and then GetTypeFromId gives null for every id. An
// entry whose value is not a string keeps its fragment in the map, so it still counts towards the
// size and still takes part in matching.
ServerDataFormat::ServerDataFormat(const Qirv::Json::JsonValue& formatJson) {
    if (!formatJson || !formatJson->IsObject()) return;
    for (const auto& [fragment, name] : formatJson->Members())
        TypeMap.set(fragment, name && name->Kind() == Qirv::Json::NodeKind::String ? name->Text() : "");
}

// A class that server data may name has to be listed here, spelled exactly as the format spells
// it. The table is built once, and its transparent comparison lets a string_view be looked up
// without making a string.
const engine::TypeInfo* ServerDataFormat::RecordType(std::string_view className) {
    using engine::TypeOf;
    static const std::map<std::string, const engine::TypeInfo*, std::less<>> kinds{
        {"ProfileData", TypeOf<ProfileData>()},
        {"CardProgressData", TypeOf<CardProgressData>()},
        {"CampaignProgressData", TypeOf<CampaignProgressData>()},
        {"ArmyData_Server", TypeOf<ArmyData_Server>()},
        {"StringServerData", TypeOf<StringServerData>()},
        {"ResearchSlotData", TypeOf<ResearchSlotData>()},
        {"CaravanSlotData", TypeOf<CaravanSlotData>()},
        {"LootSlotData", TypeOf<LootSlotData>()},
        {"ConquerProgressData", TypeOf<ConquerProgressData>()},
        {"QuestData", TypeOf<QuestData>()},
        {"TechProgressData", TypeOf<TechProgressData>()},
        {"RewardCacheData", TypeOf<RewardCacheData>()},
        {"SkinData", TypeOf<SkinData>()},
        {"ChallengeProgressData", TypeOf<ChallengeProgressData>()},
        {"MerchandiseData", TypeOf<MerchandiseData>()},
        {"ScoutData", TypeOf<ScoutData>()},
        {"ResourceServerData", TypeOf<ResourceServerData>()},
        {"RewardItemData", TypeOf<RewardItemData>()},
        {"BattleLogData", TypeOf<BattleLogData>()},
        {"BattleLogMeta", TypeOf<BattleLogMeta>()},
        {"BattleResultServerData", TypeOf<BattleResultServerData>()},
        {"CasualtiesData", TypeOf<CasualtiesData>()},
        {"ProfileStats", TypeOf<ProfileStats>()},
        {"ServerConfigData", TypeOf<ServerConfigData>()},
        {"ShopInfoData", TypeOf<ShopInfoData>()},
        {"ShopItemData", TypeOf<ShopItemData>()},
        {"ResourceData", TypeOf<ResourceData>()},
        {"DevicePingInfo", TypeOf<DevicePingInfo>()},
        {"FirebasePlayerProfile", TypeOf<FirebasePlayerProfile>()},
    };
    auto it = kinds.find(className);
    return it == kinds.end() ? nullptr : it->second;
}

// Null both when there is no "Default" entry and when the class it names is not in the table.
const engine::TypeInfo* ServerDataFormat::DefaultType() const {
    const std::string* name = TypeMap.find("Default");
    return name ? RecordType(*name) : nullptr;
}

const engine::TypeInfo* ServerDataFormat::GetTypeFromId(std::string_view id) const {
    // With a single entry the fragments are not tried at all, so an entry under another key than
    // "Default" gives null.
    if (TypeMap.size() == 1) return DefaultType();
    // A fragment may stand anywhere in the id, not just at its start, and the first match in map
    // order wins. With "Card." naming CardProgressData, the id "Card.12" gives that kind. A
    // matching fragment whose class is unknown gives null and does not fall back to the default.
    for (const auto& [fragment, name] : TypeMap)
        if (id.find(fragment) != std::string_view::npos) return RecordType(name);
    return DefaultType();
}
