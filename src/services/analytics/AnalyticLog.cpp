/*
 * Runs a one-way timer: Start notes the real-time clock, and Update compares against it until the
 * flag that Ready reports is set.
 */
#include "services/analytics/AnalyticLog.h"

#include "engine/core/World.h"

namespace {
engine::Ref<AnalyticLog>& Live() {
    static engine::Ref<AnalyticLog> live;
    return live;
}
}  // namespace

void AnalyticLog::Describe(engine::Fields<AnalyticLog>& f) {
    f.Base<engine::Component>();
    f.Add("MAX_TIME", &AnalyticLog::MAX_TIME);
    f.Action("SendLog", &AnalyticLog::SendLog);
}

AnalyticLog* AnalyticLog::Instance() { return Live().Get(); }

void AnalyticLog::Awake() { Live() = this; }

void AnalyticLog::Start() { _startTime = float(engine::Time::realtimeSinceStartup()); }

void AnalyticLog::Update() {
    if (_send) return;
    if (MAX_TIME <= float(engine::Time::realtimeSinceStartup()) - _startTime) _send = true;
}

void AnalyticLog::OnDestroy() {
    // A newer instance may have taken the slot in Awake, so an older one going away must leave it
    // alone.
    if (Live().Get() == this) Live() = nullptr;
}
