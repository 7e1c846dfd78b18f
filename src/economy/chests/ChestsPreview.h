#pragma once
// ChestsPreview: the developer's show-case of the chest screens, a scene
// off the game's road. The game has no source of chest rewards of its own
// (they come from the back end), so this scene hands the opening the
// rewards it lists, granted in memory only, and shows a chest's
// information whole, damaged and unknown, a chest that waits for ever
// without rewards, a single reward on its own, and the chest slots, empty
// until their records are handed in.

#include <string>
#include <vector>

#include "data/records/RewardItemData.h"
#include "engine/core/Component.h"

class ChestsPreview : public engine::Component {
public:
    static void Describe(engine::Fields<ChestsPreview>& f);

    /// The offer's information, then on Open the opening with the rewards.
    void OpenChest();
    /// The opening with no rewards handed in: it waits until closed.
    void OpenEmpty();
    void ShowDamaged();
    void ShowUnknown();
    void ShowReward();
    /// Stores the slot records it lists (in memory only) and redraws the slots.
    void FillSlots();

    std::string chestId = "Chest.Fortune.{0}";
    float price = 30;
    std::string priceType = "Resource.Diamond";
    std::string damagedChestId = "Chest.Fire.2";
    double damaged = 0.35;
    std::string unknownChestId = "Chest.Missing.1";
    struct Reward {
        std::string id;
        int qty = 0;
        static void Describe(engine::Fields<Reward>& f);
        bool operator==(const Reward&) const = default;
    };
    std::vector<Reward> rewards;
    std::vector<RewardItemData> RewardList() const;
    int gold = 500, diamond = 40;
    /// The slot records the slots are filled with, one per slot in scene order.
    struct LootSlotEntry {
        std::string chestId;
        int keyReq = 0;
        static void Describe(engine::Fields<LootSlotEntry>& f);
        bool operator==(const LootSlotEntry&) const = default;
    };
    struct CaravanSlotEntry {
        std::string chestId;
        double damaged = 0;
        static void Describe(engine::Fields<CaravanSlotEntry>& f);
        bool operator==(const CaravanSlotEntry&) const = default;
    };
    std::vector<LootSlotEntry> lootSlots;
    std::vector<CaravanSlotEntry> caravanSlots;

protected:
    void Start() override;

private:
    void Reveal();
    void RefreshSlots();
};
