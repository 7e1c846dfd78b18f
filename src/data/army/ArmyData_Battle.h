#pragma once

#include <memory>
#include <vector>

#include "data/army/CharData_Battle.h"
#include "data/army/IArmyData.h"

/// An army as the battle takes it: the general and the troops in a list,
/// the advisor apart. Entries are shared with whoever built them.
class ArmyData_Battle {
public:
    /// No characters, and an advisor entry with no id.
    ArmyData_Battle();
    /// General, infantry, skirmishers, cavalry in that order, for the slots
    /// that hold a character; the advisor apart, or nothing.
    explicit ArmyData_Battle(const IArmyData& army);
    ArmyData_Battle(const std::vector<std::shared_ptr<CharData_Battle>>& list,
                    std::shared_ptr<CharData_Battle> advisor);
    /// Advisors taken out of the list (the last one wins), the rest kept in order.
    explicit ArmyData_Battle(const std::vector<std::shared_ptr<CharData_Battle>>& all);

    static bool ValidateData(const ICharData* slot) { return IsFilled(slot); }

    std::vector<std::shared_ptr<CharData_Battle>> charDatas;
    std::shared_ptr<CharData_Battle> advisorData;

    static void Describe(engine::Fields<ArmyData_Battle>& f) {
        f.Add("charDatas", &ArmyData_Battle::charDatas);
        f.Add("advisorData", &ArmyData_Battle::advisorData);
    }
};
