#pragma once

#include <string>

#include "data/army/CharEnums.h"
#include "data/army/ICharData.h"
#include "engine/core/Fields.h"

/// One character of an army as the battle takes it: the id already split
/// into type, class and name, with its display order and grid width.
/// Other code writes the fields directly.
class CharData_Battle {
public:
    static constexpr int SORT_VALUE_ADVISOR = 1;
    static constexpr int SORT_VALUE_GENERAL = 2;
    static constexpr int SORT_VALUE_TROOP = 3;

    CharData_Battle() = default;
    /// From a slot; the id is split, the order and width stay 0.
    explicit CharData_Battle(const ICharData& slot);
    /// The id is split, the order and width stay 0.
    CharData_Battle(std::string charId, int level, int quantity);

    /// Copies id, quantity, level and training level onto `target`, in that order.
    void Fill_ICharData(ICharData& target) const;

    std::string _charId;
    int _level = 0;
    int _quantity = 0;
    int _trainLevel = 0;
    CharType _charType = CharType::Troop;
    CharClass _charClass = CharClass::None;
    std::string _charName;
    int _sortValue = 0;
    int _formUnit = 0;

    static void Describe(engine::Fields<CharData_Battle>& f) {
        f.Add("_charId", &CharData_Battle::_charId);
        f.Add("_level", &CharData_Battle::_level);
        f.Add("_quantity", &CharData_Battle::_quantity);
        f.Add("_trainLevel", &CharData_Battle::_trainLevel);
        f.Add("_charType", &CharData_Battle::_charType);
        f.Add("_charClass", &CharData_Battle::_charClass);
        f.Add("_charName", &CharData_Battle::_charName);
        f.Add("_sortValue", &CharData_Battle::_sortValue);
        f.Add("_formUnit", &CharData_Battle::_formUnit);
    }
};
