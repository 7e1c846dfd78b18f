/*
 * Builds the battle's form of an army from slots or from ready entries. Slots are copied into new
 * entries, while given entries are shared.
 */
#include "data/army/ArmyData_Battle.h"

#include "data/army/GameUtils_Ids.h"

ArmyData_Battle::ArmyData_Battle() : advisorData(std::make_shared<CharData_Battle>()) {}

ArmyData_Battle::ArmyData_Battle(const IArmyData& army) {
    for (ICharData* slot : {army.General(), army.Infantry(), army.Skirmisher(), army.Cavalry()})
        if (IsFilled(slot)) charDatas.push_back(std::make_shared<CharData_Battle>(*slot));
    // An unfilled advisor slot leaves advisorData null, unlike the default constructor, which
    // makes an entry.
    if (IsFilled(army.Advisor())) advisorData = std::make_shared<CharData_Battle>(*army.Advisor());
}

ArmyData_Battle::ArmyData_Battle(const std::vector<std::shared_ptr<CharData_Battle>>& list,
                                 std::shared_ptr<CharData_Battle> advisor)
    : charDatas(list), advisorData(std::move(advisor)) {}

ArmyData_Battle::ArmyData_Battle(const std::vector<std::shared_ptr<CharData_Battle>>& all) {
    for (const auto& entry : all) {
        // The type is read from the id, not from the stored _charType. A null entry stays in the
        // list.
        if (entry && GameUtils::GetCharType(entry->_charId) == CharType::Advisor)
            advisorData = entry;
        else
            charDatas.push_back(entry);
    }
}
