#pragma once

#include <string>

#include "data/records/BaseServerData.h"

/// The player's progress on one card: copies held, card level (0 = not
/// owned) and troop-training level. Kept under "Card." + the card's name.
class CardProgressData : public BaseServerData {
public:
    int Qty = 0;
    int Lvl = 0;
    int TrainLvl = 0;

    /// Same id, level, copies and training level.
    virtual bool Equals(const CardProgressData& other) const {
        return Id == other.Id && Lvl == other.Lvl && Qty == other.Qty && TrainLvl == other.TrainLvl;
    }
    std::string Log() const { return "{ Qty: " + std::to_string(Qty) + ", Lvl: " + std::to_string(Lvl) + "}"; }

    static void Describe(engine::Fields<CardProgressData>& f) {
        f.Base<BaseServerData>();
        f.Add("Qty", &CardProgressData::Qty);
        f.Add("Lvl", &CardProgressData::Lvl);
        f.Add("TrainLvl", &CardProgressData::TrainLvl);
    }
};
