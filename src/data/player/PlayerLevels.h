#pragma once
// The experience each player level needs, as the master data tells it. The
// master-data holder installs the lookup at start-up; the profile asks it.

#include <functional>
#include <optional>

class PlayerLevels {
public:
    /// Experience needed to go up from `level`; nothing when the table has no such level.
    using Lookup = std::function<std::optional<int>(int level)>;

    static void Install(Lookup lookup);
    static std::optional<int> RequiredExp(int level);
};
