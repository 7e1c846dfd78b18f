#pragma once
// DatabaseManager: the one holder of the shipped master-data tables. The
// data root makes it at start-up and keeps it for the run; each table is
// loaded by its resource name the first time it is asked for and kept.
// Every lookup fails soft: an id a table lacks gives null, a battle value
// name it lacks gives 0.

#include <string>

#include "data/assets/AssetEnums.h"
#include "data/master/Chests.h"
#include "data/master/LevelTables.h"
#include "data/master/Leagues.h"
#include "data/master/RewardPackages.h"
#include "data/master/TroopTrain.h"
#include "data/master/ValueAssets.h"
#include "engine/core/OrderedMap.h"

class DatabaseManager {
public:
    /// The holder that assets read their numbers from: the one the data root
    /// made (it calls SetCurrent), else one of its own for the run.
    static DatabaseManager& Current();
    static void SetCurrent(DatabaseManager* manager);

    using ValueTable = engine::OrderedMap<std::string, float>;

    PlayerLevelData* GetPlayerLevelData(int level);
    CardUpgradeData* GetCardUpgradeData(const std::string& id);
    CardUpgradeData* GetCardUpgradeData(CardRarity rarity, int level);
    /// The first training asset of that name in the container's list.
    TroopTrainAsset* GetCardTrainUpgradeData(const std::string& id);
    TroopTrainAsset* GetCardTrainerAsset(CharClass charClass, int level);
    /// The training assets by name, built once.
    const engine::OrderedMap<std::string, engine::Ref<TroopTrainAsset>>& TroopTrainAssets();

    ChestInfo_Container* ChestInfoContainer();
    RewardPackage_Container* SpecialDealContainer();
    LeagueContainerAsset* LeagueData();

    /// Value name to number, the source of every character and skill number.
    const ValueTable& BattleMasterData();
    int BattleDataVersion() const { return _battleDataVersion; }
    /// Replaces the value table with {"Header": {"Version": n}, "Data": {name: number}}.
    void LoadBattleDataContainer(const std::string& json);

    /// 0 for a name the table lacks. `require` is accepted for the callers' sake.
    float GetBattleValue(const std::string& key, bool require = false);
    float GetBattleValue(const FloatValueAsset* asset, bool require = false);
    /// Whether the table holds the name (the content check asks).
    bool HasBattleValue(const std::string& key);

private:
    template <class T>
    T* Lazy(engine::Ref<T>& slot, const char* name);

    engine::Ref<PlayerLevelData_Container> _playerLevelContainer;
    engine::Ref<CardUpgradeData_Container> _cardUpgradeContainer;
    engine::Ref<TroopTrain_Container> _cardTrainContainer;
    engine::Ref<ChestInfo_Container> _chestInfoContainer;
    engine::Ref<RewardPackage_Container> _specialDealContainer;
    engine::OrderedMap<std::string, engine::Ref<TroopTrainAsset>> _troopTrainAssets;
    bool _troopTrainAssetsBuilt = false;
    engine::Ref<LeagueContainerAsset> _leagueContainer;
    ValueTable _battleMasterData;
    bool _battleMasterDataLoaded = false;
    int _battleDataVersion = 0;
};
