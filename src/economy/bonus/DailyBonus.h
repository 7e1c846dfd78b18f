#pragma once
// The daily bonus: DailyBonusManager holds the list of daily rewards, one
// a day of the cycle; DailyBonusItemUI shows one day of it (the day's
// number, the reward's picture and quantity) and its state (claimed,
// today's). The game has no source of daily rewards: no flow makes the
// holder or places the widgets, and Refresh never answers. The show-case
// fills them in memory.

#include <functional>
#include <memory>
#include <vector>

#include "data/records/RewardItemData.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class DailyBonusManager {
public:
    DailyBonusManager();
    ~DailyBonusManager();
    DailyBonusManager(const DailyBonusManager&) = delete;
    DailyBonusManager& operator=(const DailyBonusManager&) = delete;

    /// The last holder made, while it lives.
    static DailyBonusManager* Instance() { return _instance; }

    std::vector<std::shared_ptr<RewardItemData>>& AllBonus() { return _allBonus; }
    /// There is no daily-bonus service: nothing is fetched and the callback is never called.
    void Refresh(const std::function<void(bool)>& callback);

private:
    std::vector<std::shared_ptr<RewardItemData>> _allBonus;
    double _startDate = 0;
    static inline DailyBonusManager* _instance = nullptr;
};

class DailyBonusItemUI : public engine::Component {
public:
    enum class DailyBonusStatus { Normal = 0, Checked = 1, Focused = 2 };

    static void Describe(engine::Fields<DailyBonusItemUI>& f);

    /// Day `day` of the cycle (shown from 1) with its reward.
    void UpdateUI(const RewardItemData& itemData, int day);
    /// Checked and Focused play their clips; Normal changes nothing.
    void SetStatus(DailyBonusStatus status);

    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Image> imgReward;
};

void DescribeEnum(engine::EnumFields<DailyBonusItemUI::DailyBonusStatus>& e);
