#pragma once
// What a battle asks of the scene it runs in. The battle modes answer the
// start and end of a fight (filling the score and rewards before the result
// shows); the scene's controller tells the battle which mode's behaviour
// applies to a kind of battle. Both are answered by the layers above the
// battle; a battle without a controller, or a kind without a behaviour,
// simply runs and ends on its own.

#include <functional>
#include <memory>

#include "data/army/ArmyData_Battle.h"
#include "data/battle/BattleType.h"

class BattleResultData;

class BattleBehaviour {
public:
    virtual ~BattleBehaviour() = default;
    /// The fight is about to start; `army` is the player's side in battle form.
    virtual void StartBattle(const ArmyData_Battle& army) = 0;
    /// The fight is over. Call `done` once the result is ready to be shown.
    virtual void EndBattle(const ArmyData_Battle& army, std::shared_ptr<BattleResultData> result,
                           std::function<void()> done) = 0;
};

class IBattleController {
public:
    virtual ~IBattleController() = default;
    /// The behaviour of that kind of battle, or null when it has none.
    virtual BattleBehaviour* GetBattleBehaviour(BattleType type) = 0;
};
