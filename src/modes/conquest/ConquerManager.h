#pragma once
// ConquerManager: the conquest's state, owned by the data root and rebuilt
// from the player's conquest records (one a stage, "Conquer.1.Stage.1" to
// "Conquer.1.Stage.8") every time the conquest screen refreshes. Only the
// back end writes those records, so on a device without one the state is
// empty: no models with records, a score of 0 and no environment.

#include <memory>
#include <string>
#include <vector>

#include "data/records/ConquerProgressData.h"
#include "data/root/IManager.h"

/// One conquest stage: its id and its record, when the player has one.
class ConquerModel {
public:
    ConquerModel() = default;
    ConquerModel(std::string conquerId, std::shared_ptr<ConquerProgressData> progress)
        : _conquerId(std::move(conquerId)), _progress(std::move(progress)) {}

    const std::string& ConquerId() const { return _conquerId; }
    const std::shared_ptr<ConquerProgressData>& Progress() const { return _progress; }
    /// The record's score, 0 without a record.
    int Score() const { return _progress ? _progress->Score : 0; }

private:
    std::string _conquerId;
    std::shared_ptr<ConquerProgressData> _progress;
};

class ConquerManager : public IManager {
public:
    static constexpr int kStageCount = 8;
    /// "Conquer.1.Stage." + n, for n from 1 to 8.
    static std::string StageId(int n);

    /// Rebuilds the models, the used troops, the total score and the
    /// environment from the default player's records.
    void RefreshData();
    /// Whether the player holds a record for the eighth stage.
    bool HasInitData() const;
    /// The model of that stage, or null.
    ConquerModel* GetModel(const std::string& conquerId);
    /// The first model, or null.
    ConquerModel* GetStage();
    bool HasUsedChar(const std::string& charId) const;
    bool HasUsedCard(const std::string& cardId) const;

    int TotalScore() const { return _totalScore; }
    const std::string& EnviromentId() const { return _enviromentId; }
    const std::vector<ConquerModel>& Models() const { return _models; }

private:
    std::vector<ConquerModel> _models;
    std::vector<std::string> _usedChars;
    std::vector<std::string> _usedCards;
    int _totalScore = 0;
    std::string _enviromentId;
};
