#pragma once
// BattleCharSorting: sorted views of a team's units (by group, hit points
// or maximum hit points, up or down, several keys in priority order). A
// view is registered once under its key; once per turn the driver calls
// DoSorting, which refreshes every view from the registry's snapshot of
// its team and sorts it. The sort is stable: equal units keep their order.

#include <unordered_map>
#include <vector>

#include "battle/BattleObjs.h"
#include "battle/CharSortingValue.h"

template <class TUnit, class TTower>
class BasicBattleCharSorting {
public:
    using Registry = BasicBattleObjs<TUnit, TTower>;
    using UnitRef = engine::Ref<TUnit>;
    using View = ConstList<UnitRef>;
    using Unit = BattleUnitTraits<TUnit>;

    void SetBattleObjs(Registry* battleObjs) { _battleObjs = battleObjs; }

    /// Adds a view for the value's id; a later value with the same id
    /// leaves the first one in place.
    void Resgister(CharSortingValue value) {
        int id = value.Id();
        if (!_charBySortingType.count(id)) {
            _charBySortingType.emplace(id, View{});
            _values.push_back(id);
        }
        _sortingValueById.emplace(id, std::move(value));
    }

    /// The view of that key, or null when none was registered.
    View* GetCharacters(CharSortingValue& value) {
        auto it = _charBySortingType.find(value.Id());
        return it == _charBySortingType.end() ? nullptr : &it->second;
    }

    void DoSorting() {
        if (!_battleObjs) return;
        for (int id : _values) {
            CharSortingValue& key = _sortingValueById.at(id);
            View& view = _charBySortingType[id];
            view = _battleObjs->GetChars(key.GetTeam());
            Sort(view, key.SortingTypes());
        }
    }

    /// Bubble sort by `types`: passes over neighbour pairs until one swaps
    /// nothing. Writes go through the list's item setter, locked or not.
    static void Sort(View& chars, const std::vector<CharSortingType>& types) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 0; i + 1 < chars.Count(); ++i) {
                if (Compare(chars[i], chars[i + 1], types) > 0) {
                    UnitRef a = chars[i];
                    chars.SetItem(i, chars[i + 1]);
                    chars.SetItem(i + 1, a);
                    swapped = true;
                }
            }
        }
    }

    /// The first key under which the units differ decides; keys outside
    /// the enumeration are skipped; 0 when none separates them.
    static int Compare(const UnitRef& aRef, const UnitRef& bRef, const std::vector<CharSortingType>& types) {
        const TUnit& a = *aRef;
        const TUnit& b = *bRef;
        for (CharSortingType t : types) {
            int d = 0;
            switch (t) {
                case CharSortingType::Group_Asc:
                    d = Unit::GroupId(a) - Unit::GroupId(b);
                    break;
                case CharSortingType::Group_Desc:
                    d = Unit::GroupId(b) - Unit::GroupId(a);
                    break;
                case CharSortingType::HP_Asc:
                    d = Unit::Hp(a) - Unit::Hp(b);
                    break;
                case CharSortingType::HP_Desc:
                    d = Unit::Hp(b) - Unit::Hp(a);
                    break;
                case CharSortingType::MaxHP_Asc:
                    d = Unit::MaxHp(a) - Unit::MaxHp(b);
                    break;
                case CharSortingType::MaxHP_Desc:
                    d = Unit::MaxHp(b) - Unit::MaxHp(a);
                    break;
                default:
                    break;
            }
            if (d != 0) return d;
        }
        return 0;
    }

    /// With a class other than None, keeps only that class's units.
    static void Filter_By_Class(CharClass charClass, std::vector<UnitRef>& chars) {
        if (charClass == CharClass::None) return;
        std::erase_if(chars, [&](const UnitRef& u) { return Unit::GetCharClass(*u) != charClass; });
    }

private:
    std::unordered_map<int, View> _charBySortingType;
    std::unordered_map<int, CharSortingValue> _sortingValueById;
    std::vector<int> _values;
    // The driver owns both the registry and this, for the same lifetime.
    Registry* _battleObjs = nullptr;
};

using BattleCharSorting = BasicBattleCharSorting<Character, Tower_Handler>;
