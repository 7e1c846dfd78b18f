/*
 * Builds a battle entry from a slot or from plain values and writes it back to a slot.
 */
#include "data/army/CharData_Battle.h"

#include "data/army/GameUtils_Ids.h"

CharData_Battle::CharData_Battle(const ICharData& slot)
    : _charId(slot.CharId()), _level(slot.Level()), _quantity(slot.Quantity()), _trainLevel(slot.TrainLevel()) {
    // Overwrites the default type, class and name, so _charId must already be set.
    GameUtils::ParseCharId(_charId, _charType, _charClass, _charName);
}

// The training level stays 0.
CharData_Battle::CharData_Battle(std::string charId, int level, int quantity)
    : _charId(std::move(charId)), _level(level), _quantity(quantity) {
    GameUtils::ParseCharId(_charId, _charType, _charClass, _charName);
}

void CharData_Battle::Fill_ICharData(ICharData& target) const {
    target.SetCharId(_charId);
    target.SetQuantity(_quantity);
    target.SetLevel(_level);
    target.SetTrainLevel(_trainLevel);
}
