#pragma once
// What the quest screens open lives beside them in the chest screens: the
// reveal of one reward and the chest opening. Those screens plug in here
// when the game starts. Unplugged, a claimed quest's reveal is skipped (its
// points still fly) and the quest chest opens nothing.

#include <functional>
#include <string>

#include "data/records/RewardItemData.h"
#include "engine/core/Object.h"

struct QuestRewardHooks {
    /// Caches the HUD's balances, reveals `reward` and calls `closed` when the
    /// reveal's close control is used.
    static inline std::function<void(const RewardItemData& reward, std::function<void()> closed)> showReward;
    /// Shows the chest opening made from the chest's template (`popup`) for `chestId`.
    static inline std::function<void(engine::Object* popup, const std::string& chestId)> openChest;
    static void Reset() {
        showReward = nullptr;
        openChest = nullptr;
    }
};
