#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// A skin the player holds until a date.
class SkinData {
public:
    std::string Id;
    double EndDate = 0;

    /// While the end date lies ahead.
    bool ActiveSelf() const;

    static void Describe(engine::Fields<SkinData>& f) {
        f.Add("Id", &SkinData::Id);
        f.Add("EndDate", &SkinData::EndDate)
            .Mark<Qirv::Json::JsonHeaderAttribute>("EndDate", Qirv::Json::JsType::DateTime);
    }
};
