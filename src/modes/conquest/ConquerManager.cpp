/*
 * Rebuilds the conquest's state from the player's records and answers lookups on it. Everything
 * but HasInitData works on the result of the last RefreshData, so that has to run first.
 */
#include "modes/conquest/ConquerManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "data/player/Saturating.h"

std::string ConquerManager::StageId(int n) { return fmt::format("Conquer.1.Stage.{}", n); }

void ConquerManager::RefreshData() {
    // This invalidates the pointers GetModel and GetStage gave out earlier.
    _models.clear();
    _usedChars.clear();
    _usedCards.clear();
    _totalScore = 0;
    std::string environment;
    for (int n = 1; n <= kStageCount; ++n) {
        const std::string id = StageId(n);
        std::shared_ptr<ConquerProgressData> record = Player::GetData<ConquerProgressData>(id);
        // Added even without a record, so after a refresh there are eight models in stage order.
        _models.emplace_back(id, record);
        if (!record) continue;
        if (!record->UsedTroops.empty()) {
            for (const std::string& troop : record->UsedTroops) {
                // A troop the catalogue does not know has no card to mark.
                const CharacterAsset* character = CharacterAsset::LoadCharacter(troop);
                _usedCards.push_back(character ? character->_cardId : std::string());
            }
            // One card entry was added for each troop, so both lists stay aligned by index,
            // unknown troops included.
            _usedChars.insert(_usedChars.end(), record->UsedTroops.begin(), record->UsedTroops.end());
        }
        _totalScore = SaturatingAdd(_totalScore, record->Score);
        // The first non-empty environment wins; later stages cannot change it.
        if (environment.empty()) environment = record->EnvironmentId;
    }
    _enviromentId = environment;
}

bool ConquerManager::HasInitData() const {
    return Player::GetData<ConquerProgressData>(StageId(kStageCount)) != nullptr;
}

ConquerModel* ConquerManager::GetModel(const std::string& conquerId) {
    for (ConquerModel& model : _models)
        if (model.ConquerId() == conquerId) return &model;
    return nullptr;
}

ConquerModel* ConquerManager::GetStage() { return _models.empty() ? nullptr : &_models.front(); }

bool ConquerManager::HasUsedChar(const std::string& charId) const {
    return std::find(_usedChars.begin(), _usedChars.end(), charId) != _usedChars.end();
}

bool ConquerManager::HasUsedCard(const std::string& cardId) const {
    return std::find(_usedCards.begin(), _usedCards.end(), cardId) != _usedCards.end();
}
