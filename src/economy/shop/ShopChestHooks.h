#pragma once
// What the shop needs of the chest screens, which live beside it: the chest
// picture on a tile, the chest information pop-up before a chest purchase,
// and the chest opening pop-up that a purchase reply fills. The chest layer
// plugs in at start-up; with nothing plugged in a tile shows its still
// chest art, a chest offer opens nothing and a reply is dropped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/RewardItemData.h"
#include "engine/core/Object.h"
#include "scenes/PopupResult.h"

class ShopItemModel;

struct ShopChestHooks {
    /// Shows the chest `chestId` in the chest picture object `picture`.
    static inline std::function<void(engine::Object* picture, const std::string& chestId)> loadChest;
    /// Opens the chest information pop-up for an offer; `answer` gets its result.
    static inline std::function<void(std::shared_ptr<ShopItemModel> model, std::function<void(PopupResult)> answer)>
        openChestInfo;
    /// Fills an open chest opening pop-up with rewards.
    static inline std::function<void(engine::Object* popup, const std::vector<RewardItemData>& rewards)> openChest;

    static void Reset() {
        loadChest = nullptr;
        openChestInfo = nullptr;
        openChest = nullptr;
    }
};
