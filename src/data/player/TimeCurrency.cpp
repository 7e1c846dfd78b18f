/*
 * Reads a refill counter's settings and catches its value up with the record clock.
 */
#include "data/player/TimeCurrency.h"

#include "data/records/RecordClock.h"
#include "foundation/json/JsonReader.h"

TimeCurrency::TimeCurrency(const Qirv::Json::JsonReader* reader) {
    if (!reader) return;
    _max = reader->GetInt("Max");
    _diamondCost = reader->GetInt("DiamondCost");
    _refreshInterval = reader->GetInt("RefreshInterval");
}

void TimeCurrency::Refresh() {
    double now = RecordClock::Now();
    // With value 2, maximum 5, interval 10, next date 100 and the clock at 125, units fall due at
    // 100, 110 and 120, leaving value 5 and next date 130.
    while (_nextDate < now && Value < _max) {
        if (_refreshInterval <= 0) {
            // Without an interval every missing unit is due at once.
            Value = _max;
            break;
        }
        Value += 1;
        _nextDate += _refreshInterval;
    }
}
