#include "data/records/RecordClock.h"

#include <chrono>
#include <cmath>

namespace {
std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}
}  // namespace

double RecordClock::Now() {
    if (Source()) return Source()();
    auto since = std::chrono::system_clock::now().time_since_epoch();
    double ms = std::chrono::duration<double, std::milli>(since).count();
    return std::nearbyint(ms);
}

void RecordClock::SetSource(std::function<double()> source) { Source() = std::move(source); }
