#pragma once
// The designer's form of an army, as campaign stages store their enemies:
// five fixed slots, each a character id, a level and a number of units.
// Troop slots are edited in grid cells (steps of 4); the number of units
// follows as cells divided by the character's size. The battle and the
// screens read it through the common army interfaces.

#include <string>

#include "data/army/CharEnums.h"
#include "data/army/IArmyData.h"
#include "data/army/ICharData.h"
#include "data/assets/RewardItemData_Editor.h"
#include "engine/core/Fields.h"

class CharData_Editor : public ICharData {
public:
    CharData_Editor() = default;
    CharData_Editor(CharType type, CharClass charClass);

    std::string Id;
    int TrainLvl = 0;
    int Lvl = 0;
    int Qty = 0;
    int _total = 0;
    bool IsHero = false;
    /// "Inf", "Skr", "Cav", "Gen" or "Adv".
    std::string TroopName;

    /// Level choices "   Lv.1" to "   Lv.13".
    static const ChoiceList& levelIds();

    int Quantity() const override { return Qty; }
    void SetQuantity(int value) override { Qty = value; }
    int Level() const override { return Lvl; }
    void SetLevel(int value) override { Lvl = value; }
    std::string CharId() const override { return Id; }
    void SetCharId(std::string value) override { Id = std::move(value); }
    int TrainLevel() const override { return TrainLvl; }
    void SetTrainLevel(int value) override { TrainLvl = value; }
    bool IsEmpty() const override { return Id.empty() || Qty == 0; }
    bool Compare(const ICharData&, CharDataCompareType) const override { return true; }

    void Plus();
    void Minus();
    void UpdateQuantity();
    void UpdateTotal();
    int Total() const { return Id.empty() || Qty == 0 ? 0 : _total; }
    int TroopSize() const;
    /// "None", then the ids of this slot's kind from "troop_list_<kind>".
    const ChoiceList& troopIds();
    /// Adds every non-empty line of the text resource at `path`, labelled by its last dotted part.
    static void AddChars(const std::string& path, ChoiceList& list);
    void UpdateSprite() {}

    static void Describe(engine::Fields<CharData_Editor>& f);

private:
    ChoiceList _troopIds;
    bool _troopIdsBuilt = false;
};

class ArmyData_Editor : public IArmyData {
public:
    CharData_Editor Inf{CharType::Troop, CharClass::Inf};
    CharData_Editor Skr{CharType::Troop, CharClass::Skr};
    CharData_Editor Cav{CharType::Troop, CharClass::Cav};
    CharData_Editor Gen{CharType::General, CharClass::None};
    CharData_Editor Adv{CharType::Advisor, CharClass::None};

    ICharData* Infantry() const override { return const_cast<CharData_Editor*>(&Inf); }
    ICharData* Skirmisher() const override { return const_cast<CharData_Editor*>(&Skr); }
    ICharData* Cavalry() const override { return const_cast<CharData_Editor*>(&Cav); }
    ICharData* General() const override { return const_cast<CharData_Editor*>(&Gen); }
    ICharData* Advisor() const override { return const_cast<CharData_Editor*>(&Adv); }
    bool IsEmpty() const override { return false; }
    bool Equals(const IArmyData&, CharDataCompareType) const override { return true; }
    /// Grid cells of the three troop slots.
    int ArmySize() const { return Inf.Total() + Skr.Total() + Cav.Total(); }

    static void Describe(engine::Fields<ArmyData_Editor>& f) {
        f.Name("ArmyData_Editor");
        f.Add("Inf", &ArmyData_Editor::Inf);
        f.Add("Skr", &ArmyData_Editor::Skr);
        f.Add("Cav", &ArmyData_Editor::Cav);
        f.Add("Gen", &ArmyData_Editor::Gen);
        f.Add("Adv", &ArmyData_Editor::Adv);
    }
};
