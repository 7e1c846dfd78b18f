#pragma once
// BattleResultData: the outcome of one battle. The driver fills it when the
// fight ends (who won, how long and how many turns it took, each side's
// losses per character and as a share of its army, the kill counters); the
// battle mode's end hook adds the score and the rewards; the result screens
// read it. Some fields belong to modes without a road to them yet (claim
// date, replay, boss score, bonus rewards, server score details) and stay
// at their defaults.

#include <memory>
#include <string>
#include <vector>

#include "data/battle/BattleType.h"
#include "data/models/BattleModels.h"
#include "data/models/RecordModels.h"
#include "data/records/RewardItemData.h"

namespace Qirv::Json {
class JsonReader;
}

enum class ResultStatus { None = 0, Win = 1, Lose = 2 };
inline void DescribeEnum(engine::EnumFields<ResultStatus>& e) {
    e("None", ResultStatus::None)("Win", ResultStatus::Win)("Lose", ResultStatus::Lose);
}

using CasualtyList = std::vector<std::shared_ptr<CasualtyModel>>;

class BattleResultData {
public:
    BattleResultData();

    std::string _battleId;
    BattleType _battleType = BattleType::Campaign;
    ResultStatus _result = ResultStatus::None;
    int _score = 0;
    double _claimDate = 0;
    /// Seconds of fighting, the countdown not included.
    float _battleTime = 0;
    int _battleTurn = 0;
    /// Share of the enemy's army lost, 0 to 1.
    float _casualtiesRateDef = 0;
    /// Share of the player's army lost, 0 to 1.
    float _casualtiesRateAtk = 0;
    BattleStats _battleStats;
    double _totalCausedDamage = 0;
    bool _viewingReplay = false;
    CasualtyList _atkCasualtyModels;
    CasualtyList _defCasualtyModels;
    std::vector<RewardItemData> _rewardItems;
    std::vector<RewardItemData> _bonusRewardItems;
    std::shared_ptr<Qirv::Json::JsonReader> _jResultData;
    int _bossScore = 0;

    /// Losses over army size: the sum of size x quantity of the models,
    /// divided by `totalSize`. An army of size 0 has lost nothing: 0.
    static float GetCasualtyRate(const CasualtyList& models, int totalSize);
    /// Drops the models that lost nothing, keeping the order of the rest.
    static void FilterCasualtyModels(CasualtyList& models);

    /// What the driver knows when the fight ends.
    struct Outcome {
        std::string battleId;
        BattleType battleType = BattleType::Campaign;
        ResultStatus result = ResultStatus::None;
        float battleTime = 0;
        int battleTurn = 0;
        /// Units generated per side, placed or not.
        int playerArmySize = 0;
        int enemyArmySize = 0;
        BattleStats stats;
    };
    /// The result of a finished fight: the outcome, each side's losses
    /// (one model per character, in the order the characters were made;
    /// those without a loss are dropped) and the share of each army lost.
    static std::shared_ptr<BattleResultData> Make(const Outcome& outcome, CasualtyList playerLosses,
                                                  CasualtyList enemyLosses);
};
