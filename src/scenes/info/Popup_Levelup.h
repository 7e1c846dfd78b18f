#pragma once
// Popup_Levelup: the player's new level: the level badge, the army size
// growing from the old level's to the new one's and the rewards, revealed
// card by card. The close control wakes only once everything is shown.
// Closing runs the caller's callback first.

#include <functional>
#include <vector>

#include "data/records/RewardItemData.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/Text.h"
#include "scenes/Popup.h"
#include "scenes/widgets/StatsUpgrade.h"

class Popup_Levelup : public Popup {
public:
    static void Describe(engine::Fields<Popup_Levelup>& f);

    static constexpr const char* kTemplate = "Popup/Popup_LevelUp";

    /// Makes the pop-up from its template and shows it on the game canvas.
    /// A level below 0 stands for the player's next level.
    static Popup_Levelup* Show(std::function<void()> callback, std::vector<RewardItemData> rewards, int level);
    void Close() override;
    /// The army size of that level; 0 when the level has no data.
    static int GetArmySize(int level);
    /// How a reward's quantity reads on its card: "x3" for a card, "+500" for a resource.
    static std::string QuantityText(const RewardItemData& reward);

    int Level() const { return _level; }
    /// The reward cards made so far, in order.
    const std::vector<engine::Ref<engine::Object>>& RewardCards() const { return _cards; }

    std::vector<RewardItemData> Rewards;

protected:
    void OnStart() override;

private:
    engine::Routine Present();

    engine::Ref<StatsUpgrade> _statsUpgrade;
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::Text> _txtRewards;
    engine::Ref<engine::Animator> _levelAnimator;
    engine::Ref<engine::Animator> _statsAnimator;
    engine::Ref<engine::Template> _cardSummaryRef;
    engine::Ref<engine::Object> _rewardTransform;
    bool _showStats = false;
    int _level = -1;
    std::function<void()> _callBack;
    std::vector<engine::Ref<engine::Object>> _cards;
};
