/*
 * Holds one time, 0 until set, as a plain number in memory, and marks it for JSON as a date.
 */
#pragma once

#include "engine/core/Fields.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// When the shop's stock is next renewed.
class ShopInfoData {
public:
    double RefreshDate = 0;

    static void Describe(engine::Fields<ShopInfoData>& f) {
        f.Add("RefreshDate", &ShopInfoData::RefreshDate)
            .Mark<Qirv::Json::JsonHeaderAttribute>("RefreshDate", Qirv::Json::JsType::DateTime);
    }
};
