#pragma once
// CardsPreview: the developer's show-case of the card widgets. It fills
// every widget of its scene from the shipped cards, with made-up progress
// for a player of its own when the game has none, so that each widget can
// be looked at in each of its states; its picker button opens the card
// picker and shows the card chosen.

#include <string>
#include <vector>

#include "data/army/CharData_Server.h"
#include "data/army/CharEnums.h"
#include "economy/cards/Attributes.h"
#include "economy/cards/CardBarDisplay.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/CardDisplayVariants.h"
#include "engine/core/Component.h"

class CardsPreview : public engine::Component {
public:
    static void Describe(engine::Fields<CardsPreview>& f);

    /// A card shown by a card widget, with the progress its player has.
    struct Shown {
        engine::Ref<CardDisplay> widget;
        std::string cardId;
        int level = 1, copies = 0, trainLevel = 0;
        bool isNew = false, canSelect = true;
        static void Describe(engine::Fields<Shown>& f);
        bool operator==(const Shown&) const = default;
    };
    /// An army card and the army entry it shows.
    struct Army {
        engine::Ref<CardBattle> widget;
        std::string charId;
        int quantity = 0, level = 1;
        Team team = Team::Player;
        static void Describe(engine::Fields<Army>& f);
        bool operator==(const Army&) const = default;
    };
    /// A value row: one attribute of a card at a level.
    struct Row {
        engine::Ref<AttributesCompoment> widget;
        std::string cardId;
        int attribute = 0, level = 1;
        bool upgrading = false;
        static void Describe(engine::Fields<Row>& f);
        bool operator==(const Row&) const = default;
    };

    void OpenPicker();

    std::vector<Shown> cards;
    std::vector<Army> armyCards;
    std::vector<Row> rows;
    engine::Ref<CardBarDisplay> playerBar, enemyBar;
    /// Infantry, skirmishers, cavalry, general and advisor of the enemy's bar.
    std::vector<Army> enemyArmy;
    engine::Ref<EventCardDisplay> eventCard;
    std::string eventCardId;
    int eventQuantity = 0;
    engine::Ref<CardDisplay> chosen;
    CharClass pickerClass = CharClass::Cav;

protected:
    void Start() override;

private:
    engine::Routine Fill();
    void EnsurePlayer();
};
