#pragma once
// Spy: the scouting state of a raid. Scouting starts by forgetting the last
// reply; until the back end answers, the player is scouting. The history of
// scouted opponents can start afresh with each scouting.

#include <any>
#include <string>
#include <vector>

class Spy {
public:
    static void Scout(bool resetScoutHistory);
    static void OnScoutResponse(std::any reply);
    /// True while no reply has come.
    static bool Scouting();
    static const std::any& Result();
    static const std::vector<std::string>& ScoutHistory();

private:
    static inline std::any _scoutResult;
    static inline std::vector<std::string> _scoutHistory;
};
