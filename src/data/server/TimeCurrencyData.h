#pragma once

#include "engine/core/Fields.h"

/// A time currency's amount and when its next unit arrives (milliseconds since 1970).
class TimeCurrencyData {
public:
    double NextKeyDate = 0;
    int Qty = 0;

    static void Describe(engine::Fields<TimeCurrencyData>& f) {
        f.Add("NextKeyDate", &TimeCurrencyData::NextKeyDate);
        f.Add("Qty", &TimeCurrencyData::Qty);
    }
};
