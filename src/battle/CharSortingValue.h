#pragma once
// CharSortingValue: the key of one sorted view of a team's units: the team,
// a class, and the sort keys in priority order. Its Id is a hash of those
// numbers, computed on first use.

#include <vector>

#include "data/assets/AssetEnums.h"

enum class CharSortingType { Group_Asc = 0, Group_Desc = 1, HP_Asc = 2, HP_Desc = 3, MaxHP_Asc = 4, MaxHP_Desc = 5 };

class CharSortingValue {
public:
    CharSortingValue() = default;
    CharSortingValue(Team team, CharClass charClass, std::vector<CharSortingType> types)
        : _team(team), _charClass(charClass), _sortingTypes(std::move(types)) {}

    Team GetTeam() const { return _team; }
    void SetTeam(Team team) { _team = team; }
    CharClass GetCharClass() const { return _charClass; }
    const std::vector<CharSortingType>& SortingTypes() const { return _sortingTypes; }

    /// The hash of the digits of team, class and each sort key in a row
    /// (Player, Inf, HP_Asc, Group_Asc hash "0120"). Kept once known; a
    /// hash of 0 is simply computed again.
    int Id();

private:
    int _hashId = 0;
    Team _team = Team::Player;
    CharClass _charClass = CharClass::None;
    std::vector<CharSortingType> _sortingTypes;
};
