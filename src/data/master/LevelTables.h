/*
 * Holds rows of whole numbers in containers that map a string id to a row. The rows do not carry
 * their own id, so code that passes a row on must pass the key with it if it is still needed.
 */
#pragma once
// Player level and card upgrade tables: one record a row, keyed by a
// dotted id ("Player.Level.3", "Card.Epic.4").

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"

struct PlayerLevelData {
    int ReqExp = 0;
    int ArmySize = 0;
    static void Describe(engine::Fields<PlayerLevelData>& f) {
        f.Name("PlayerLevelData");
        f.Add("ReqExp", &PlayerLevelData::ReqExp);
        f.Add("ArmySize", &PlayerLevelData::ArmySize);
    }
    // The defaulted comparison takes in a new field by itself, but Describe does not: a field
    // added here also needs its own Add line there.
    bool operator==(const PlayerLevelData&) const = default;
};

class PlayerLevelData_Container : public engine::Asset {
public:
    engine::OrderedMap<std::string, PlayerLevelData> Data;
    static void Describe(engine::Fields<PlayerLevelData_Container>& f) {
        f.Base<engine::Asset>().Name("PlayerLevelData_Container");
        f.Add("Data", &PlayerLevelData_Container::Data);
    }
};

// The fields start at 0, so a default-made row asks for no cards and no gold.
struct CardUpgradeData {
    int CardReq = 0;
    int GoldCost = 0;
    int ExpGain = 0;
    static void Describe(engine::Fields<CardUpgradeData>& f) {
        f.Name("CardUpgradeData");
        f.Add("CardReq", &CardUpgradeData::CardReq);
        f.Add("GoldCost", &CardUpgradeData::GoldCost);
        f.Add("ExpGain", &CardUpgradeData::ExpGain);
    }
    bool operator==(const CardUpgradeData&) const = default;
};

class CardUpgradeData_Container : public engine::Asset {
public:
    engine::OrderedMap<std::string, CardUpgradeData> Data;
    static void Describe(engine::Fields<CardUpgradeData_Container>& f) {
        f.Base<engine::Asset>().Name("CardUpgradeData_Container");
        f.Add("Data", &CardUpgradeData_Container::Data);
    }
};
