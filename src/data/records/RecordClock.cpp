/*
 * Picks the clock anew on each call: the source that was set while one is held, else the server
 * time.
 */
#include "data/records/RecordClock.h"

#include "foundation/time/ServerTime.h"

namespace {
std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}
}  // namespace

double RecordClock::Now() { return Source() ? Source()() : Qirv::PlayFab::ServerTime::Now(); }

void RecordClock::SetSource(std::function<double()> source) { Source() = std::move(source); }
