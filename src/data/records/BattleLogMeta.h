#pragma once

#include <string>

#include "engine/core/Fields.h"

/// The inbox's index entry of a battle log.
class BattleLogMeta {
public:
    std::string ModifiedDate;
    std::string Status;
    std::string LogId;

    static void Describe(engine::Fields<BattleLogMeta>& f) {
        f.Add("ModifiedDate", &BattleLogMeta::ModifiedDate);
        f.Add("Status", &BattleLogMeta::Status);
        f.Add("LogId", &BattleLogMeta::LogId);
    }
};
