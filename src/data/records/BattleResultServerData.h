/*
 * Pairs a battle's verdict with its numbers, and registers both the enum values and the fields by
 * name. A default-built result is unresolved, with its numbers at 0.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/json/JsonHeaderAttribute.h"

enum class BattleServerStatus { Unresolved = 0, AttackerWon = 1, DefenderWon = 2 };

// Each call on e returns something callable again, which lets the pairs chain. A new status needs
// its own pair here, or it has no registered name.
inline void DescribeEnum(engine::EnumFields<BattleServerStatus>& e) {
    e("Unresolved", BattleServerStatus::Unresolved)("AttackerWon", BattleServerStatus::AttackerWon)(
        "DefenderWon", BattleServerStatus::DefenderWon);
}

/// How a battle against another player was judged by the back end.
class BattleResultServerData {
public:
    BattleServerStatus Status = BattleServerStatus::Unresolved;
    int Score = 0;
    // Fractional, unlike the whole-number counts per class in CasualtiesData.
    float AtkCasualties = 0;
    float DefCasualties = 0;
    int DeltaAtkGp = 0;
    int DeltaDefGp = 0;
    std::string ReplayId;
    double LastActiveDate = 0;

    static void Describe(engine::Fields<BattleResultServerData>& f) {
        f.Add("Status", &BattleResultServerData::Status);
        f.Add("Score", &BattleResultServerData::Score);
        f.Add("AtkCasualties", &BattleResultServerData::AtkCasualties);
        f.Add("DefCasualties", &BattleResultServerData::DefCasualties);
        f.Add("DeltaAtkGp", &BattleResultServerData::DeltaAtkGp);
        f.Add("DeltaDefGp", &BattleResultServerData::DeltaDefGp);
        f.Add("ReplayId", &BattleResultServerData::ReplayId);
        // The value is a double in memory, so the DateTime mark is what tells the JSON side that
        // it is a date. The key equals the field's name and is repeated only because the kind
        // comes second.
        f.Add("LastActiveDate", &BattleResultServerData::LastActiveDate)
            .Mark<Qirv::Json::JsonHeaderAttribute>("LastActiveDate", Qirv::Json::JsType::DateTime);
    }
};
