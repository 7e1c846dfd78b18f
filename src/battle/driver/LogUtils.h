#pragma once
// LogUtils: debug texts about a battle: its result, the losses, rewards,
// the health of the units left, the hit-point changes of a dead unit, unit
// positions, exploded projectiles and an account. Each builder returns its
// text; nothing is written anywhere unless the caller does.

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleResultData.h"
#include "data/army/IArmyData.h"
#include "data/models/BattleModels.h"
#include "data/models/RecordModels.h"
#include "data/records/RewardItemData.h"

class Character;

/// What the health lines need of a unit.
struct UnitHealthLine {
    std::string charId;
    int id = 0;
    int hp = 0;
    int maxHp = 1;
};

/// What the position lines need of a unit.
struct UnitPositionLine {
    std::string name;
    float x = 0, y = 0, z = 0;
};

/// The account fields the account text shows.
struct AccountLine {
    std::string editorAccount;
    std::string googleAccount;
    std::string appleAccount;
    std::string username;
    std::string displayName;
    int level = 0;
};

namespace LogUtils {

/// Looks only at which of the five slots hold a character; gives no text.
void Log_ArmyData(const IArmyData* armyData);
std::string Casaulties_To_String(const CasualtyList& casualtyModels);
std::string Reward_To_String(const std::vector<RewardItemData>& rewardItemDatas);
std::string CharacterHealth_To_String(const std::vector<UnitHealthLine>& chars);
std::vector<UnitHealthLine> HealthLines(const std::vector<Character*>& chars);
std::string Log_BattleResult(const BattleResultData& resultData, const std::vector<UnitHealthLine>& playerCharsAlive,
                             const std::vector<UnitHealthLine>& enemyCharsAlive);
std::string Log_HpChange(const std::string& charId, int charUid, const std::vector<HpChangeModel>& hpChangeModels);
std::string Log_CharPosition(int battleFrame, const std::vector<UnitPositionLine>& chars);
std::string Log_DestroyProjectile(int battleFrame, const std::string& objName,
                                  const std::vector<int>& explodedTargetIds);
/// Empty for no account.
std::string Log_AccountInfo(const std::string& tag, const AccountLine* accountInfo);
/// "00.00%": a share as a percentage with two decimals and at least two digits before the point.
std::string FormatPercent(double fraction);

}  // namespace LogUtils
