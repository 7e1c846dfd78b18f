#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// One research slot: which technology is being researched, since when and
/// for how long. Stored under "Slot.Research.1" or "Slot.Research.2".
class ResearchSlotData {
public:
    enum class SlotStatus { Available = 0, Upgrading = 1, Completed = 2 };

    std::string TechId;
    double StartDate = 0;
    double Duration = 0;
    /// Added to the end date; a negative value shortens the research.
    double BoostDuration = 0;
    double ExpireDate = 0;
    std::string Id;

    /// Free without a technology; done once the end date is reached.
    SlotStatus Status() const;
    double EndDate() const { return StartDate + Duration + BoostDuration; }
    /// Milliseconds to the end; negative once it passed.
    double TimeLeft() const;
    /// Diamonds to finish at once; 0 once done.
    int BoostCost() const;

    static void Describe(engine::Fields<ResearchSlotData>& f) {
        using Qirv::Json::JsonHeaderAttribute;
        using Qirv::Json::JsType;
        f.Add("TechId", &ResearchSlotData::TechId);
        f.Add("StartDate", &ResearchSlotData::StartDate).Mark<JsonHeaderAttribute>("StartDate", JsType::DateTime);
        f.Add("Duration", &ResearchSlotData::Duration);
        f.Add("BoostDuration", &ResearchSlotData::BoostDuration);
        f.Add("ExpireDate", &ResearchSlotData::ExpireDate).Mark<JsonHeaderAttribute>("ExpireDate", JsType::DateTime);
        f.Add("Id", &ResearchSlotData::Id);
    }
};

inline void DescribeEnum(engine::EnumFields<ResearchSlotData::SlotStatus>& e) {
    e("Available", ResearchSlotData::SlotStatus::Available)("Upgrading", ResearchSlotData::SlotStatus::Upgrading)(
        "Completed", ResearchSlotData::SlotStatus::Completed);
}
