/*
 * Ties the scouting data, both armies and the result of one battle together through shared
 * pointers, which are null until something fills them, and registers each member under its own
 * name.
 */
#pragma once

#include <memory>
#include <string>

#include "data/army/ArmyData_Server.h"
#include "data/records/BattleResultServerData.h"
#include "data/records/ScoutData.h"

/// One entry of the battle-log inbox: who fought whom with what, and how it ended.
class BattleLogData {
public:
    // The leading :: picks the global type, because the member has the same name and hides it
    // inside the class.
    std::shared_ptr<::ScoutData> ScoutData;
    std::shared_ptr<BattleResultServerData> Result;
    std::shared_ptr<ArmyData_Server> AttackArmy;
    std::shared_ptr<ArmyData_Server> DefenceArmy;
    double AttackDate = 0;
    std::string LogId;

    static void Describe(engine::Fields<BattleLogData>& f) {
        f.Add("ScoutData", &BattleLogData::ScoutData);
        f.Add("Result", &BattleLogData::Result);
        f.Add("AttackArmy", &BattleLogData::AttackArmy);
        f.Add("DefenceArmy", &BattleLogData::DefenceArmy);
        // Carries no DateTime mark, unlike LastActiveDate in the result.
        f.Add("AttackDate", &BattleLogData::AttackDate);
        f.Add("LogId", &BattleLogData::LogId);
    }
};
