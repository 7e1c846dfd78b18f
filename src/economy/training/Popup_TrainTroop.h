#pragma once
// Popup_TrainTroop: the trainer's screen, opened from the city's barracks.
// The player's unlocked cards in five groups (infantry, skirmishers,
// cavalry, generals, advisors), each with the price of its next training
// step. Selecting a card opens the training offer; once a training result
// closes, that card redraws from the player's records. The widgets are
// built once, when the screen starts.

#include <string>
#include <unordered_map>
#include <vector>

#include "data/army/CharEnums.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudScreens.h"

class CardDisplay;
class ScrollToObject;

class Popup_TrainTroop : public Popup, public IHudScreen {
public:
    static void Describe(engine::Fields<Popup_TrainTroop>& f);

    static constexpr int kGroupCount = 6;

    /// The card ids of each group, in asset order (built on first use; the last list stays empty).
    const std::vector<std::vector<std::string>>& AllCardIds();
    /// Infantry, skirmishers, cavalry by class (any other class counts as
    /// infantry), then generals and advisors.
    static int GetGroupIndex(CharType charType, CharClass charClass);
    void LoadGroupCards(int groupIndex);
    void ShowUpgradePopup(CardDisplay* card);

    void ShowScreen() override { Show(); }

    const std::unordered_map<std::string, engine::Ref<CardDisplay>>& AllCards() const { return _allCards; }

    engine::Ref<engine::Template> cardTrainTroopRef;
    engine::Ref<engine::Template> cardTrainHeroRef;
    std::vector<engine::Ref<engine::Transform>> _cardGroups;
    engine::Ref<engine::Template> popupUpgradeRef;
    /// The list follows the card the remote moves to.
    engine::Ref<ScrollToObject> _scrollTo;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    /// The remote starts on the first card, not on whichever was made last.
    engine::Routine FocusFirstCard();

    std::vector<std::vector<std::string>> _allCardIds;
    bool _idsBuilt = false;
    std::unordered_map<std::string, engine::Ref<CardDisplay>> _allCards;
};
