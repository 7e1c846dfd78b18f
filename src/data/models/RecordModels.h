/*
 * Holds mostly plain fields with starting values. CasualtyModel also puts the ICharData interface
 * over its fields, so code written for that interface can handle losses.
 */
#pragma once
// Small records the screens and the battle pass around: a character's
// losses, an attack deck, a battle-log line, a mission and a finished
// stage's result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyData_Battle.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/ICharData.h"
#include "data/records/RewardItemData.h"

// The accessors work directly on the public fields, so both ways in see the same values. Setters
// check no range: a negative quantity is stored as it is.
class CasualtyModel : public ICharData {
public:
    std::string _charId;
    int _formUnit = 0;
    int _charSize = 0;
    int _quantity = 0;
    int _trainLevel = 0;
    int _level = 1;

    int Quantity() const override { return _quantity; }
    void SetQuantity(int value) override { _quantity = value; }
    int Level() const override { return _level; }
    void SetLevel(int value) override { _level = value; }
    std::string CharId() const override { return _charId; }
    void SetCharId(std::string value) override { _charId = std::move(value); }
    int TrainLevel() const override { return _trainLevel; }
    void SetTrainLevel(int value) override { _trainLevel = value; }
    /// A loss record is never empty, and never equal to another.
    bool IsEmpty() const override { return false; }
    bool Compare(const ICharData&, CharDataCompareType) const override { return false; }
};

class DeckModel {
public:
    int _deckNumber = 1;
    std::string _armyKey;
    // Null until someone sets it, unlike the army of a BattleLogModel.
    std::shared_ptr<ArmyData_Server> _armyData;
};

class BattleLogModel {
public:
    bool _isWin = false;
    std::string _playerName;
    int _playerGloryPoint = 0;
    int _playerLevel = 0;
    int64_t _timestamp = 0;
    int _goldLooted = 0, _steelLooted = 0, _foodLooted = 0, _gloryPointLooted = 0;
    float _casualties = 0;
    // A default-made line gets an empty army of its own, so it can be filled right away. Copying a
    // line copies the pointer, and both lines then share one army.
    std::shared_ptr<ArmyData_Battle> _armyData = std::make_shared<ArmyData_Battle>();
};

class MissionData {
public:
    std::string StatKey;
    int Value = 0;
    int Goal = 0;
    std::vector<RewardItemData> Rewards;
    // Reaching the goal is enough: 5 of 5 is completed, 4 of 5 is not. A default-made mission, 0
    // of 0, counts as completed.
    bool Completed() const { return Value >= Goal; }
};

class StageResultCache {
public:
    StageResultCache() = default;
    // The old star count comes first in the arguments. The rewards are copied, so the caller's
    // list may go away afterwards; null leaves the rewards empty.
    StageResultCache(int oldStar, int newStar, const std::vector<RewardItemData>* items)
        : NewStar(newStar), OldStar(oldStar) {
        if (items) _rewardItems = *items;
    }
    std::vector<RewardItemData> _rewardItems;
    int NewStar = 0;
    int OldStar = 0;
    const std::vector<RewardItemData>& RewardItems() const { return _rewardItems; }
};
