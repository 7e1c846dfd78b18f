#pragma once
// Popup_RewardCard: one reward revealed on its own (a quest's reward, a
// campaign card reward), with the same big card as a chest opening. Its
// close control wakes a moment after the card appears.

#include <functional>

#include "data/records/RewardItemData.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "scenes/Popup.h"

class Card_OpenChest;

class Popup_RewardCard : public Popup {
public:
    static void Describe(engine::Fields<Popup_RewardCard>& f);

    static constexpr const char* kTemplate = "Chests/Popup_RewardCard";
    /// The same, centred in the room the open quest panel leaves.
    static constexpr const char* kBesideQuestsTemplate = "Quests/Popup_RewardCard";
    /// Seconds the close control stays asleep after the card appears.
    static constexpr double kCloseDelay = 1.5;

    static Popup_RewardCard* Create(const char* templateName = kTemplate);
    engine::Routine ShowWithReward(RewardItemData reward);
    void ShowReward(const RewardItemData& reward);
    using Popup::Show;

    Card_OpenChest* Card() const;

    engine::Ref<engine::Template> cardOpenChest_Ref;

private:
    std::function<void()> _onCompleted;
    engine::Ref<Card_OpenChest> _card;
};
