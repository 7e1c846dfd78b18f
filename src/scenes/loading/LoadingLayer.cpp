/*
 * Passes taps and frames to one DeveloperEntry, all stamped by the same real-time clock, because
 * idle time is the difference between two of those stamps.
 */
#include "scenes/loading/LoadingLayer.h"

#include "engine/core/World.h"

void LoadingLayer::Describe(engine::Fields<LoadingLayer>& f) {
    f.Base<Layer>();
    f.Action("OnCode1_Click", &LoadingLayer::OnCode1_Click);
    f.Action("OnCode2_Click", &LoadingLayer::OnCode2_Click);
}

void LoadingLayer::OnCode1_Click() { _entry.TapFirst(engine::Time::realtimeSinceStartup()); }
void LoadingLayer::OnCode2_Click() { _entry.TapSecond(engine::Time::realtimeSinceStartup()); }
void LoadingLayer::OnUpdate() { _entry.Tick(engine::Time::realtimeSinceStartup()); }
