/*
 * Counts taps on two controls and runs the installed opener once three taps on the first are
 * followed by two on the second. Both tap methods call Tick before counting, so a stale sequence
 * is dropped even when no frame has ticked in between.
 */
#include "scenes/loading/DeveloperEntry.h"

#include "engine/core/Log.h"

namespace {
std::function<void()>& Opener() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

bool DeveloperEntry::TapFirst(double now) {
    Tick(now);
    // A fourth tap here begins a new sequence: _first goes from 3 to 0, then to 1.
    if (_second > 0 || _first >= kFirstTaps) Reset();
    ++_first;
    _lastTap = now;
    return false;
}

bool DeveloperEntry::TapSecond(double now) {
    Tick(now);
    _lastTap = now;
    if (_first < kFirstTaps) {
        Reset();
        return false;
    }
    if (++_second < kSecondTaps) return false;
    Reset();
    Open();
    return true;
}

void DeveloperEntry::Tick(double now) {
    if ((_first > 0 || _second > 0) && now - _lastTap > kIdleSeconds) Reset();
}

void DeveloperEntry::SetOpener(std::function<void()> opener) { Opener() = std::move(opener); }

void DeveloperEntry::Open() {
    if (Opener()) {
        Opener()();
        return;
    }
    engine::log::Info("developer", "the server selection is not part of this build");
}
