/*
 * Turns the tech catalogue into lookup tables and keeps one player model per catalogue entry, with
 * levels copied from the player's progress records. Initialize has to run first, since the id
 * lists, the key table and Create all draw on what it gathers. Some reads refresh the levels
 * before answering, while Player_GetTech returns whatever the last refresh left. Models at a
 * freely chosen level are separate objects, either made fresh or kept in a cache by id and level,
 * and no refresh touches them.
 */
#include "data/economy/ResearchManager.h"

#include "data/army/GameUtils_Ids.h"
#include "data/assets/AssetEnums.h"
#include "data/player/Player.h"
#include "data/records/TechProgressData.h"

TechData_Battle::TechData_Battle(std::string techId, float techValue) : id(std::move(techId)), value(techValue) {
    // The parse reads the member id because techId has already been moved from.
    GameUtils::Parse_TechId(id, charType, charClass, type);
}

void ResearchManager::Initialize() {
    // InitModel only appends, so a second pass would list every tech and model twice.
    if (initialized) return;
    itemsAsset = ResearchItemsAsset::Load();
    if (ResearchItemsAsset* items = itemsAsset.Get()) {
        // Create searches this flat list, so all six groups go in, Management included.
        for (const auto* list : {&items->InfantryItems, &items->SkirmisherItems, &items->CalvaryItems,
                                 &items->GeneralItems, &items->AdvisorItems, &items->ManagementItems})
            assets.insert(assets.end(), list->begin(), list->end());
        // Management techs are given no key, so a tech listed only there has a player model but
        // cannot be found through GetTechId.
        MakePair(CharType::Troop, CharClass::Inf, items->InfantryItems);
        MakePair(CharType::Troop, CharClass::Skr, items->SkirmisherItems);
        MakePair(CharType::Troop, CharClass::Cav, items->CalvaryItems);
        MakePair(CharType::General, CharClass::None, items->GeneralItems);
        MakePair(CharType::Advisor, CharClass::None, items->AdvisorItems);
        InitModel(items->InfantryItems, playerTechIds_Inf);
        InitModel(items->SkirmisherItems, playerTechIds_Skr);
        InitModel(items->CalvaryItems, playerTechIds_Cav);
        InitModel(items->GeneralItems, playerTechIds_Gen);
        InitModel(items->AdvisorItems, playerTechIds_Adv);
        InitModel(items->ManagementItems, playerTechIds_Management);
    }
    // Runs even when no catalogue was loaded; the loop then has nothing to visit, and the manager
    // still counts as initialized.
    RefeshData();
    initialized = true;
}

// If two techs in a list share a tech type, the later one takes the key.
void ResearchManager::MakePair(CharType type, CharClass charClass, const std::vector<engine::Ref<TechAsset>>& list) {
    for (const auto& a : list)
        if (a) techIdByKey[GenerateKey(type, charClass, a->type)] = a->Id();
}

// Appends to playerModels and playerTechDatas together, so index i means the same tech in both;
// RefeshData depends on that. The id map holds plain pointers, which stay good because
// playerModels owns the models and growing that vector moves only the shared pointers.
void ResearchManager::InitModel(const std::vector<engine::Ref<TechAsset>>& list, std::vector<std::string>& classIds) {
    for (const auto& a : list) {
        if (!a) continue;
        auto model = std::make_shared<TechModel>(a.Get(), 0);
        classIds.push_back(model->Id());
        playerTechIds_All.push_back(model->Id());
        playerModels.push_back(model);
        playerTechDatas.emplace_back(model->Id(), 0);
        playerTechModelById[model->Id()] = model.get();
    }
}

void ResearchManager::RefeshData() {
    for (size_t i = 0; i < playerModels.size(); ++i) {
        auto record = Player::GetData<TechProgressData>(playerModels[i]->Id());
        int level = record ? record->Level : 0;
        // SetLevel also recomputes the multiplier: with a step of 0.05, level 3 gives 1.15.
        playerModels[i]->SetLevel(level);
        playerTechDatas[i].SetLevel(level);
    }
}

TechModel* ResearchManager::Player_GetTech(const std::string& techId) const {
    auto it = playerTechModelById.find(techId);
    return it == playerTechModelById.end() ? nullptr : it->second;
}

const std::vector<TechData>& ResearchManager::Player_GetAllTechData() {
    RefeshData();
    return playerTechDatas;
}

// The result follows the order of the request and repeats a repeated id. The manager keeps
// ownership of the models, and a later refresh changes their levels in place.
std::vector<TechModel*> ResearchManager::Player_GetTechModels(const std::vector<std::string>& techIds) {
    RefeshData();
    std::vector<TechModel*> out;
    for (const std::string& id : techIds)
        if (TechModel* m = Player_GetTech(id)) out.push_back(m);
    return out;
}

std::shared_ptr<TechModel> ResearchManager::Create(const std::string& techId, int level) const {
    for (const auto& a : assets)
        if (a && a->Id() == techId) {
            auto model = std::make_shared<TechModel>(a.Get(), level);
            // The constructor leaves the value field at 0; this call fills it, so code reading the
            // field directly sees the multiplier.
            model->Value();
            return model;
        }
    return nullptr;
}

// Matches on the level a model has now, so calling SetLevel on a cached model would change which
// request it answers.
TechModel* ResearchManager::GetCache_TechModel(const std::string& techId, int level) const {
    auto it = cacheTechModelsById.find(techId);
    if (it == cacheTechModelsById.end()) return nullptr;
    for (const auto& m : it->second)
        if (m->Level() == level) return m.get();
    return nullptr;
}

void ResearchManager::AddCache_TechModel(std::shared_ptr<TechModel> model) {
    auto& list = cacheTechModelsById[model->Id()];
    // The first model stored for a level stays, which keeps pointers already handed out valid.
    for (const auto& m : list)
        if (m->Level() == model->Level()) return;
    list.push_back(std::move(model));
}

TechModel* ResearchManager::GetOrCreate_Cache_TechModel(const std::string& techId, int level) {
    if (TechModel* m = GetCache_TechModel(techId, level)) return m;
    auto model = Create(techId, level);
    // An unknown id leaves no cache entry, so the catalogue is searched again each time it is
    // asked for.
    if (!model) return nullptr;
    AddCache_TechModel(model);
    return GetCache_TechModel(techId, level);
}

std::string ResearchManager::GetTechId(CharType type, CharClass charClass, TechType techType) const {
    auto it = techIdByKey.find(GenerateKey(type, charClass, techType));
    return it == techIdByKey.end() ? "" : it->second;
}

std::string ResearchManager::GenerateKey(CharType type, CharClass charClass, TechType techType) {
    // Generals and advisors are filed without a class, so a caller may pass any class for them and
    // still reach the same key.
    if (type == CharType::General || type == CharType::Advisor) charClass = CharClass::None;
    return CharTypeName(type) + "_" + CharClassName(charClass) + "_" + TechTypeName(techType);
}

void ResearchManager::StartResearch(const std::string&, const std::function<void()>& callback) {
    if (callback) callback();
}

void ResearchManager::Claim(const std::string&, const std::function<void()>& callback) {
    if (callback) callback();
}

void ResearchManager::Boost(const std::string&, const std::string&, const std::function<void()>& callback) {
    if (callback) callback();
}
