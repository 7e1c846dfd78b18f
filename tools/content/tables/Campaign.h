#pragma once
// The campaign table: ten chapters and their stages in one file. A chapter
// row names the chapter's battle field, the player level that opens it and
// its map: the art's size and the road the stages lie on. A stage row gives
// the enemy army and the rewards. The expansion makes, per stage, its data
// asset and the framing of its node; per chapter, the chapter asset and the
// map template with one node a stage along the road; and the container that
// lists every chapter.

#include <map>
#include <set>
#include <string>

#include "Assets.h"
#include "Table.h"

namespace tables {

/// A character an enemy army may field, by the short name the table uses.
struct CampaignUnit {
    std::string charId;  // "Troop.Inf.Swordsman", "Enemy.Inf.Drevik"
    std::string slot;    // the army slot it fills: Inf, Skr, Cav, Gen or Adv
    int size = 1;        // what one unit counts in the army (troops)
};

/// What the other tables made that the campaign names.
struct CampaignSources {
    std::map<std::string, CampaignUnit> units;
    /// Card ids a stage may give.
    std::set<std::string> cards;
    /// Battle field ids ("Environment.Forest.Default").
    std::set<std::string> environments;
};

void ExpandCampaign(const Table& table, const CampaignSources& sources, Out& out);

}  // namespace tables
