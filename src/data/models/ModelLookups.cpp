/*
 * Caches character models under a key of id and level and builds the missing ones. GetHeroModel is
 * the cached path: it looks the key up, picks the advisor or the hero builder by the character's
 * type and stores what comes back. The two Create methods bypass the cache and make a new object
 * on each successful call.
 */
#include "data/models/ModelLookups.h"

#include "data/army/GameUtils_Ids.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/rules/GameRules.h"

bool ModelLookups::AddCharModel(const std::string& key, std::shared_ptr<CharModel> model) {
    return _charModelByKey.emplace(key, std::move(model)).second;
}

std::shared_ptr<CharModel> ModelLookups::GetCharModel(const std::string& key) const {
    auto it = _charModelByKey.find(key);
    return it == _charModelByKey.end() ? nullptr : it->second;
}

std::string ModelLookups::ModelKey(const std::string& charId, int level) {
    return charId + "_Lv" + std::to_string(level);
}

// Callers share the cached object, so a change made through one pointer is seen by every holder;
// Clone gives a separate copy.
std::shared_ptr<CharModel> ModelLookups::GetHeroModel(const std::string& charId, int level) {
    std::string key = ModelKey(charId, level);
    if (auto model = GetCharModel(key)) return model;
    std::shared_ptr<CharModel> model;
    if (GameUtils::GetCharType(charId) == CharType::Advisor)
        model = CreateAdvisorModel(charId, level);
    else
        model = CreateHeroModel(charId, level);
    // A failed build leaves no entry, so the next request tries again.
    if (model) AddCharModel(key, model);
    return model;
}

std::shared_ptr<HeroModel> ModelLookups::CreateHeroModel(const std::string& charId, int level) {
    CharacterAsset* asset = CharacterAsset::LoadCharacter(charId);
    if (!asset) return nullptr;
    // An enemy general or a summoned unit has no card: it keeps the
    // model's own rarity.
    CardAsset* card = asset->_cardId.empty() ? nullptr : CardAsset::Load(asset->_cardId);
    // A card that is named but cannot be loaded ends the build, unlike an empty card id.
    if (!asset->_cardId.empty() && !card) return nullptr;
    CharType type = CharType::Advisor;
    CharClass charClass = CharClass::None;
    std::string name;
    GameUtils::ParseCharId(charId, type, charClass, name);
    auto model = std::make_shared<HeroModel>();
    // The counter is raised before use, so the first id of this object's own is 1, clear of
    // PATTERN_ID and INVALID_ID. Both failure returns come earlier, so a failed build uses up no
    // id.
    model->_id = _nextId ? _nextId() : ++_ownIds;
    model->_charId = charId;
    model->_name = name;
    model->_type = type;
    model->_class = charClass;
    model->_level = level;
    model->_formUnit = int(asset->_formUnit);
    model->_charSize = int(asset->_charSize);
    if (card) model->_rarity = card->Rarity;
    GameUtils::Fill_HeroModel_Asset(*model, *asset, level);
    return model;
}

// Loads no asset and so has no failure return. Each advisor gets the same id, so _id cannot tell
// two of them apart; _charId and _level can.
std::shared_ptr<AdvisorModel> ModelLookups::CreateAdvisorModel(const std::string& charId, int level) {
    auto model = std::make_shared<AdvisorModel>();
    model->_id = CharModel::PATTERN_ID;
    CharType type = CharType::Advisor;
    CharClass charClass = CharClass::None;
    std::string name;
    GameUtils::ParseCharId(charId, type, charClass, name);
    model->_charId = charId;
    model->_name = name;
    model->_type = type;
    model->_level = level;
    return model;
}

StageModel* ModelLookups::GetStageModel(const ChapterModel* chapterModel, const std::string& stageId) {
    if (!chapterModel) return nullptr;
    // The first match wins. The pointer is borrowed from the chapter's list and stays valid only
    // while the stage model has an owner.
    for (const auto& s : chapterModel->StageModels())
        if (s->StageId() == stageId) return s.get();
    return nullptr;
}
