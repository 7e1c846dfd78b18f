#pragma once
// How the data root gets the managers it owns but cannot name: those of
// the higher layers (the battle's test data, conquest and quests).
// The program registers a factory for each slot before the first scene
// loads; the data root calls them once, in its fixed order.

#include <functional>
#include <memory>

#include "data/root/IManager.h"

enum class ManagerSlot {
    BattleTestData = 0,
    ConquerManager = 1,
    QuestManager = 2,
};

class ManagerRegistry {
public:
    using Factory = std::function<std::shared_ptr<IManager>()>;
    static constexpr int SlotCount = 3;

    /// Sets (or with an empty function clears) the factory of a slot.
    static void Register(ManagerSlot slot, Factory factory);
    /// A new manager for the slot, or null when no factory is registered.
    static std::shared_ptr<IManager> Make(ManagerSlot slot);
    static void Clear();
};
