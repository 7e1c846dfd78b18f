/*
 * Gives access to the master data tables, loading each one on first use and keeping it afterwards.
 * Lookups build a dotted key and search the matching container, returning null when the container
 * or entry is absent. Battle values are the exception: they live in a plain table that supplied
 * JSON can replace, and a missing one reads as 0.
 */
#include "data/master/DatabaseManager.h"

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "foundation/json/JsonReader.h"

namespace {
// Not owned; whoever sets a manager must clear it with null before destroying it.
DatabaseManager* g_current = nullptr;
}

DatabaseManager& DatabaseManager::Current() {
    // Serves callers while no manager is set. It has its own tables, so battle data loaded into it
    // does not carry over to a manager set later.
    static DatabaseManager fallback;
    return g_current ? *g_current : fallback;
}

void DatabaseManager::SetCurrent(DatabaseManager* manager) { g_current = manager; }

template <class T>
T* DatabaseManager::Lazy(engine::Ref<T>& slot, const char* name) {
    // A slot that stays empty is tried again on the next call, unlike the tables below that are
    // guarded by a flag.
    if (!slot) slot = engine::Resources::Load<T>(name);
    return slot.Get();
}

PlayerLevelData* DatabaseManager::GetPlayerLevelData(int level) {
    auto* c = Lazy(_playerLevelContainer, "PlayerLevelData_Container");
    // Level 7 is looked up as "Player.Level.7".
    return c ? c->Data.find(fmt::format("Player.Level.{}", level)) : nullptr;
}

CardUpgradeData* DatabaseManager::GetCardUpgradeData(const std::string& id) {
    auto* c = Lazy(_cardUpgradeContainer, "CardUpgradeData_Container");
    return c ? c->Data.find(id) : nullptr;
}

CardUpgradeData* DatabaseManager::GetCardUpgradeData(CardRarity rarity, int level) {
    return GetCardUpgradeData(fmt::format("Card.{}.{}", RarityName(rarity), level));
}

TroopTrainAsset* DatabaseManager::GetCardTrainUpgradeData(const std::string& id) {
    auto* c = Lazy(_cardTrainContainer, "TroopTrain_Container");
    if (!c) return nullptr;
    // A linear scan by asset name, since this container holds a list and not a map.
    for (const auto& a : c->cardTrainAssets)
        if (a && DataAssetName(*a) == id) return a.Get();
    return nullptr;
}

TroopTrainAsset* DatabaseManager::GetCardTrainerAsset(CharClass charClass, int level) {
    return GetCardTrainUpgradeData(fmt::format("Train.{}.{}", CharClassName(charClass), level));
}

const engine::OrderedMap<std::string, engine::Ref<TroopTrainAsset>>& DatabaseManager::TroopTrainAssets() {
    if (!_troopTrainAssetsBuilt) {
        // Set before loading, so a missing container is tried only once and the table then stays
        // empty.
        _troopTrainAssetsBuilt = true;
        if (auto c = engine::Resources::Load<TroopTrain_Container>("TroopTrain_Container"))
            _troopTrainAssets = c->GetDataObject();
    }
    return _troopTrainAssets;
}

ChestInfo_Container* DatabaseManager::ChestInfoContainer() { return Lazy(_chestInfoContainer, "ChestInfo_Container"); }

RewardPackage_Container* DatabaseManager::SpecialDealContainer() {
    return Lazy(_specialDealContainer, "SpecialDeal_Container");
}

LeagueContainerAsset* DatabaseManager::LeagueData() { return Lazy(_leagueContainer, "League_Container"); }

const DatabaseManager::ValueTable& DatabaseManager::BattleMasterData() {
    if (!_battleMasterDataLoaded) {
        _battleMasterDataLoaded = true;
        if (auto c = engine::Resources::Load<FloatValueAsset_Container>("BattleData_Container"))
            _battleMasterData = c->ConvertToDict();
    }
    return _battleMasterData;
}

void DatabaseManager::LoadBattleDataContainer(const std::string& json) {
    if (json.empty()) return;
    // Marks the table as loaded so that the first read does not replace these values with the
    // shipped container.
    _battleMasterDataLoaded = true;
    // The new data replaces the table and is not merged: a key absent from the JSON is gone
    // afterwards.
    _battleMasterData = ValueTable();
    Qirv::Json::JsonReader reader(json);
    // Without a header the previous version number stays.
    if (auto header = reader.Get("Header")) _battleDataVersion = header->GetInt("Version");
    if (auto data = reader.Get("Data"))
        for (const std::string& key : data->Keys()) _battleMasterData.set(key, data->GetFloat(key));
}

float DatabaseManager::GetBattleValue(const std::string& key, bool) {
    const float* v = BattleMasterData().find(key);
    // A missing key and a stored 0 look the same here; HasBattleValue tells them apart.
    return v ? *v : 0.f;
}

float DatabaseManager::GetBattleValue(const FloatValueAsset* asset, bool require) {
    if (!asset) return 0.f;
    // The asset supplies only its name as the key; the result comes from the battle table and not
    // from the asset's own Value.
    return GetBattleValue(DataAssetName(*asset), require);
}

bool DatabaseManager::HasBattleValue(const std::string& key) { return BattleMasterData().contains(key); }
