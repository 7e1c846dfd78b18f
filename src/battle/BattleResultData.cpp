/*
 * Turns the raw loss lists of a finished fight into one result object. Make takes both lists by
 * value, strips them in place, then works out each side's rate from what is left. Score and
 * rewards keep their defaults here.
 */
#include "battle/BattleResultData.h"

#include <algorithm>

#include "foundation/json/JsonReader.h"

BattleResultData::BattleResultData() {
    _rewardItems.reserve(4);
    _bonusRewardItems.reserve(4);
}

float BattleResultData::GetCasualtyRate(const CasualtyList& models, int totalSize) {
    // An empty army would divide 0 by 0; it has lost nothing.
    if (totalSize == 0) return 0;
    // Summed in double and narrowed once at the end: losses of 2 x 30 and 1 x 40 against a size of
    // 200 give 100 / 200 = 0.5.
    double lost = 0;
    for (auto& m : models)
        if (m) lost += double(m->_charSize) * double(m->_quantity);
    return float(lost / double(totalSize));
}

void BattleResultData::FilterCasualtyModels(CasualtyList& models) {
    // Null entries go too, so a filtered list can be read without null checks.
    std::erase_if(models, [](const std::shared_ptr<CasualtyModel>& m) { return !m || m->_quantity == 0; });
}

std::shared_ptr<BattleResultData> BattleResultData::Make(const Outcome& outcome, CasualtyList playerLosses,
                                                         CasualtyList enemyLosses) {
    auto r = std::make_shared<BattleResultData>();
    r->_atkCasualtyModels = std::move(playerLosses);
    r->_defCasualtyModels = std::move(enemyLosses);
    FilterCasualtyModels(r->_atkCasualtyModels);
    FilterCasualtyModels(r->_defCasualtyModels);
    r->_battleId = outcome.battleId;
    r->_battleType = outcome.battleType;
    r->_result = outcome.result;
    r->_battleTime = outcome.battleTime;
    r->_battleTurn = outcome.battleTurn;
    // The player is filed as the attacker whoever struck first, so Def pairs with the enemy's army
    // size.
    r->_casualtiesRateDef = GetCasualtyRate(r->_defCasualtyModels, outcome.enemyArmySize);
    r->_casualtiesRateAtk = GetCasualtyRate(r->_atkCasualtyModels, outcome.playerArmySize);
    r->_battleStats = outcome.stats;
    return r;
}
