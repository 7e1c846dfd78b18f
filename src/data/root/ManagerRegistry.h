#pragma once
// How the data root gets the managers it owns but cannot name: those of
// higher layers (and of parts of this one that it must not depend on).
// The program registers a factory for each slot before the first scene
// loads; the data root calls them once, in its fixed order.

#include <functional>
#include <memory>

#include "data/root/IManager.h"

enum class ManagerSlot {
    BattleTestData = 0,
    ShopManager = 1,
    ConquerManager = 2,
    ResearchManager = 3,
    QuestManager = 4,
};

class ManagerRegistry {
public:
    using Factory = std::function<std::shared_ptr<IManager>()>;
    static constexpr int SlotCount = 5;

    /// Sets (or with an empty function clears) the factory of a slot.
    static void Register(ManagerSlot slot, Factory factory);
    /// A new manager for the slot, or null when no factory is registered.
    static std::shared_ptr<IManager> Make(ManagerSlot slot);
    static void Clear();
};
