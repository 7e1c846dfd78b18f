#pragma once
// A designer's reward row: what a stage, a training level or a package
// gives or costs. The id choice lists are what the editor offers; the game
// itself reads only Id and Qty.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

enum class RewardItemType { Resource = 0, Troop = 1, Hero = 2, Chest = 3, Others = 4 };
inline void DescribeEnum(engine::EnumFields<RewardItemType>& e) {
    e("Resource", RewardItemType::Resource)("Troop", RewardItemType::Troop)("Hero", RewardItemType::Hero)(
        "Chest", RewardItemType::Chest)("Others", RewardItemType::Others);
}

/// One choice of a designer list: the label shown and the id stored.
using ChoiceList = std::vector<std::pair<std::string, std::string>>;

class RewardItemData_Editor {
public:
    RewardItemType Type = RewardItemType::Resource;
    std::string Id;
    int Qty = 0;

    static const ChoiceList& ResourceIds();
    static const ChoiceList& SpecialIds();
    static const ChoiceList& CardTroopIds();
    static const ChoiceList& CardHeroIds();
    static const ChoiceList& ChestIds();
    /// The list that fits the row's Type (Others and unknown: the special ids).
    const ChoiceList& RewardIds() const;
    void UpdateSprite() {}

    static void Describe(engine::Fields<RewardItemData_Editor>& f) {
        f.Name("RewardItemData_Editor");
        f.Add("Type", &RewardItemData_Editor::Type);
        f.Add("Id", &RewardItemData_Editor::Id);
        f.Add("Qty", &RewardItemData_Editor::Qty);
    }
    bool operator==(const RewardItemData_Editor&) const = default;
};
