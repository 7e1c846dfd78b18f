#pragma once
// CardBarDisplay: one army's row of army cards along one side of the
// battle screen. A Left bar reads from the screen's edge inward (advisor
// first), a Right bar the other way; troop cards are kept in the order
// cavalry, skirmishers, infantry on both sides.

#include <functional>
#include <vector>

#include "data/army/CharEnums.h"
#include "data/army/IArmyData.h"
#include "economy/cards/BattleSide.h"
#include "economy/cards/CardBattle.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

class ArmyData_Battle;

class CardBarDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<CardBarDisplay>& f);

    /// Nothing for a null army.
    void LoadArmy(Team team, const ArmyData_Battle* armyBattle, CardBattle::AmountChanged listener);
    void LoadArmy(Team team, const IArmyData* armyData, CardBattle::AmountChanged amountChangeListener);
    /// Null for an empty slot, or for an empty troop count without a listener.
    CardBattle* LoadCard(Team team, const ICharData* charData, engine::Template* tmpl,
                         CardBattle::AmountChanged amountChangeListener);
    void ClearCards();
    void ClearAllCards(engine::Transform* parent);
    void SetCardOverSize(bool isOversize);
    void ShowCards(bool animated);

    const std::vector<engine::Ref<CardBattle>>& Cards() const { return _cards; }
    BattleSide Side() const { return _side; }
    void SetSide(BattleSide side) { _side = side; }

    engine::Ref<engine::Transform> node;
    engine::Ref<engine::Template> cardTroopRef;
    engine::Ref<engine::Template> cardHeroRef;

private:
    engine::Routine ShowCardsRoutine(bool animated);

    std::vector<engine::Ref<CardBattle>> _cards;
    BattleSide _side = BattleSide::Left;
};
