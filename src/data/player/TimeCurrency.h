#pragma once

#include "engine/core/Fields.h"

namespace Qirv::Json {
class JsonReader;
}

/// A counter that refills over time, one unit per interval up to its
/// maximum. Kept under "TimeCurrency." + its name.
class TimeCurrency {
public:
    TimeCurrency() = default;
    /// Maximum, diamond cost and interval from a reader's "Max",
    /// "DiamondCost" and "RefreshInterval"; zeros without a reader.
    explicit TimeCurrency(const Qirv::Json::JsonReader* reader);

    int Value = 0;

    void UpdateValue(int value, double nextDate) {
        Value = value;
        _nextDate = nextDate;
    }
    /// Adds the units that came due. At the maximum the next date stays
    /// where it was, so a unit spent later comes back at once.
    void Refresh();

    int Max() const { return _max; }
    int DiamondCost() const { return _diamondCost; }
    double RefreshInterval() const { return _refreshInterval; }
    double NextDate() const { return _nextDate; }
    void SetMax(int max) { _max = max; }
    void SetRefreshInterval(double ms) { _refreshInterval = ms; }

    static void Describe(engine::Fields<TimeCurrency>& f) {
        f.Add("Value", &TimeCurrency::Value);
        f.Add("_max", &TimeCurrency::_max).Private();
        f.Add("_diamondCost", &TimeCurrency::_diamondCost).Private();
        f.Add("_maxBuyTime", &TimeCurrency::_maxBuyTime).Private();
        f.Add("_refreshInterval", &TimeCurrency::_refreshInterval).Private();
        f.Add("_nextDate", &TimeCurrency::_nextDate).Private();
    }

private:
    int _max = 0;
    int _diamondCost = 0;
    int _maxBuyTime = 0;
    double _refreshInterval = 0;
    double _nextDate = 0;
};
