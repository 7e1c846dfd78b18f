#pragma once
// ResearchManager: the tech catalogue and the player's tech levels. Made
// by the data root for the run; Initialize builds the catalogue once, when
// the city starts. Levels follow the player's tech progress records at
// each refresh; a tech without a record is at level 0 (a new game starts
// from nothing, whatever the last player had reached).
//
// Research itself (start, claim, boost) has no service behind it here:
// each call answers at once and changes nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/battle/TechData.h"
#include "data/economy/ResearchAssets.h"
#include "data/economy/TechModel.h"

class ResearchManager {
public:
    void Initialize();
    bool Initialized() const { return initialized; }

    const std::vector<std::string>& Player_TechIds_All() const { return playerTechIds_All; }
    const std::vector<std::string>& Player_TechIds_Inf() const { return playerTechIds_Inf; }
    const std::vector<std::string>& Player_TechIds_Skr() const { return playerTechIds_Skr; }
    const std::vector<std::string>& Player_TechIds_Cav() const { return playerTechIds_Cav; }
    const std::vector<std::string>& Player_TechIds_Gen() const { return playerTechIds_Gen; }
    const std::vector<std::string>& Player_TechIds_Adv() const { return playerTechIds_Adv; }
    const std::vector<std::string>& Player_TechIds_Management() const { return playerTechIds_Management; }

    /// The player's model as of the last refresh; null for an unknown id.
    TechModel* Player_GetTech(const std::string& techId) const;
    /// Every tech's (id, level), refreshed first. Read-only to callers.
    const std::vector<TechData>& Player_GetAllTechData();
    /// The models of the given ids, refreshed first; unknown ids are skipped.
    std::vector<TechModel*> Player_GetTechModels(const std::vector<std::string>& techIds);
    /// A new model at that level, registered nowhere; null for an unknown id.
    std::shared_ptr<TechModel> Create(const std::string& techId, int level) const;
    TechModel* GetOrCreate_Cache_TechModel(const std::string& techId, int level);
    /// The tech filed under the key; "" when none.
    std::string GetTechId(CharType type, CharClass charClass, TechType techType) const;
    static std::string GenerateKey(CharType type, CharClass charClass, TechType techType);

    void StartResearch(const std::string& techId, const std::function<void()>& callback);
    void Claim(const std::string& slotId, const std::function<void()>& callback);
    void Boost(const std::string& slotId, const std::string& boostType, const std::function<void()>& callback);

private:
    void MakePair(CharType type, CharClass charClass, const std::vector<engine::Ref<TechAsset>>& list);
    void InitModel(const std::vector<engine::Ref<TechAsset>>& list, std::vector<std::string>& classIds);
    void RefeshData();
    TechModel* GetCache_TechModel(const std::string& techId, int level) const;
    void AddCache_TechModel(std::shared_ptr<TechModel> model);

    bool initialized = false;
    std::vector<std::string> playerTechIds_All, playerTechIds_Inf, playerTechIds_Skr, playerTechIds_Cav,
        playerTechIds_Gen, playerTechIds_Adv, playerTechIds_Management;
    std::vector<TechData> playerTechDatas;
    std::vector<std::shared_ptr<TechModel>> playerModels;
    std::map<std::string, TechModel*> playerTechModelById;
    engine::Ref<ResearchItemsAsset> itemsAsset;
    std::vector<engine::Ref<TechAsset>> assets;
    std::map<std::string, std::vector<std::shared_ptr<TechModel>>> cacheTechModelsById;
    std::map<std::string, std::string> techIdByKey;
};
