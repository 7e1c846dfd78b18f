#pragma once
// One battle fought with the real driver on the simulated clock, for the
// commands that run battles. The fight stands in for the battle HUD: it
// ends each turn banner at once and links a widget to each advisor that
// completes its activation at once.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleResultData.h"
#include "data/army/ArmyData_Battle.h"

class BattleDataManager;
class BattleEnvironment;
class IBattleController;

namespace vellmark::dev {

class GameRun;

/// Longest simulated fight before a battle counts as hung.
constexpr double kMaxBattleSeconds = 20 * 60;

struct Outcome {
    std::string state;  // where an unfinished battle stood
    bool ended = false;
    std::shared_ptr<BattleResultData> result;
    int faults = 0;
    std::string fault;
};

/// A test battle of two armies (on the forest without an environment);
/// with `pictures`, writes pictures of its first attacks and casts.
Outcome Fight(GameRun& game, const ArmyData_Battle& attacker, const ArmyData_Battle& defender,
              std::shared_ptr<BattleEnvironment> environment, uint64_t seed, const std::string& pictures = {});

/// The battle that the hand-over record describes, made the current record
/// first. With a controller the battle calls its mode's hooks as the battle
/// scene would: the start, and the end that grants and saves.
Outcome Fight(GameRun& game, const std::shared_ptr<BattleDataManager>& record, uint64_t seed,
              const std::string& pictures = {}, IBattleController* controller = nullptr);

}  // namespace vellmark::dev
