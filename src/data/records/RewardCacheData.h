#pragma once

#include "data/records/BaseServerData.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// Whether a reward package or chest was claimed, and when.
class RewardCacheData : public BaseServerData {
public:
    bool Claimed = false;
    double Date = 0;

    static void Describe(engine::Fields<RewardCacheData>& f) {
        f.Base<BaseServerData>();
        f.Add("Claimed", &RewardCacheData::Claimed);
        f.Add("Date", &RewardCacheData::Date)
            .Mark<Qirv::Json::JsonHeaderAttribute>("Date", Qirv::Json::JsType::DateTime);
    }
};
