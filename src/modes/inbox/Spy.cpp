/*
 * Keeps one scouting state for the whole program in static members; an empty std::any means the
 * reply is still awaited.
 */
#include "modes/inbox/Spy.h"

void Spy::Scout(bool resetScoutHistory) {
    _scoutResult.reset();
    if (resetScoutHistory) _scoutHistory = {};
}

void Spy::OnScoutResponse(std::any reply) { _scoutResult = std::move(reply); }

bool Spy::Scouting() { return !_scoutResult.has_value(); }

const std::any& Spy::Result() { return _scoutResult; }

const std::vector<std::string>& Spy::ScoutHistory() { return _scoutHistory; }
