/*
 * Extends the base record with a completion flag and a date; nothing here ties the two together,
 * so whoever sets Complete has to set Date as well.
 */
#pragma once

#include "data/records/BaseServerData.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// Whether a challenge was completed, and when.
class ChallengeProgressData : public BaseServerData {
public:
    bool Complete = false;
    double Date = 0;

    static void Describe(engine::Fields<ChallengeProgressData>& f) {
        f.Base<BaseServerData>();
        f.Add("Complete", &ChallengeProgressData::Complete);
        f.Add("Date", &ChallengeProgressData::Date)
            .Mark<Qirv::Json::JsonHeaderAttribute>("Date", Qirv::Json::JsType::DateTime);
    }
};
