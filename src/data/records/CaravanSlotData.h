/*
 * Adds the chest, timing and raid state of a caravan to the base record, and registers them with
 * marks where the C++ type alone does not tell the JSON kind.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/BaseServerData.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// A caravan slot: the chest on its way, when it arrives and its raid log.
class CaravanSlotData : public BaseServerData {
public:
    std::string ChestId;
    double ArrivalDate = 0;
    double Interval = 0;
    double Damaged = 0;
    bool IsTutorial = false;
    std::vector<std::string> DefenceLogs;

    static void Describe(engine::Fields<CaravanSlotData>& f) {
        using Qirv::Json::JsonHeaderAttribute;
        using Qirv::Json::JsType;
        // Brings in the base's Id, which is marked as ignored, so the slot's id stays out of its
        // JSON.
        f.Base<BaseServerData>();
        f.Add("ChestId", &CaravanSlotData::ChestId);
        f.Add("ArrivalDate", &CaravanSlotData::ArrivalDate).Mark<JsonHeaderAttribute>("ArrivalDate", JsType::DateTime);
        // Interval has no DateTime mark, so it is a plain number, unlike ArrivalDate above.
        f.Add("Interval", &CaravanSlotData::Interval);
        f.Add("Damaged", &CaravanSlotData::Damaged);
        f.Add("IsTutorial", &CaravanSlotData::IsTutorial);
        f.Add("DefenceLogs", &CaravanSlotData::DefenceLogs)
            .Mark<JsonHeaderAttribute>("DefenceLogs", JsType::ListString);
    }
};
