#pragma once
// What server actions need of the screens above the data layer. The
// program connects these at start-up; unconnected, they do nothing.

#include <functional>
#include <string>

struct ServerActionHooks {
    /// A quest record changed (the quest's id).
    static inline std::function<void(const std::string& questId)> QuestChanged;
    /// A research finished: show its effect if the research screen is open.
    static inline std::function<void(const std::string& techId, const std::string& slotId)> ShowTechUpgrade;
};
