#pragma once
// CheckMasterData: proves that the shipped master data holds together, for
// the developer tool's content check. A value name the battle table lacks
// would silently read as 0 in battle, a card whose character is missing
// would show no unit, so each is reported here: every card's character,
// portrait and attribute rows (whose numbers must be the battle's own),
// every character's card, health and shield values and unit graphic, every
// skill's value and delay, every tech's id, step and rows, the card lists,
// the new game's cards and characters, and the tables themselves.

#include <string>
#include <vector>

struct MasterDataProblem {
    /// The asset the problem was found in ("bundles/card/Card.Bowman").
    std::string where;
    std::string what;
};

/// Loads the bundles and tables it needs with the real loader. Empty when
/// all is well, and for content that ships no master data at all.
std::vector<MasterDataProblem> CheckMasterData();
