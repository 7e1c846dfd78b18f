#pragma once
// The battle modes: one behaviour object per kind of battle, which the
// battle calls when its fight starts and when it is over. Only the
// campaign does real work at the end (stars, rewards, the stage's progress
// record and the save); the other modes make the battle report a back-end
// would want and drop it, granting and saving nothing.

#include <functional>
#include <memory>
#include <string>

#include "battle/driver/BattleBehaviour.h"
#include "data/army/ArmyData_Battle.h"
#include "engine/core/OrderedMap.h"

class BattleDataManager;
class BattleResultData;

namespace Qirv::Json {
class JsonReader;
}

/// The report-building part the modes share, on top of the battle's hooks.
class BattleModeBehaviour : public BattleBehaviour {
public:
    /// Keys in the order they were added.
    using Report = engine::OrderedMap<std::string, std::string>;

    explicit BattleModeBehaviour(std::shared_ptr<BattleDataManager> battleDataMan);

    /// Would send the start report; no back-end listens.
    virtual void Send_Start(const std::string& serverCMD, const Report& args);
    /// Would send the end report: reads the (empty) reply's rewards into
    /// the result and hands the reader on.
    virtual void Send_End(const std::string& serverCMD, const Report& args,
                          const std::shared_ptr<BattleResultData>& resultData,
                          std::function<void(Qirv::Json::JsonReader&)> responseData);

    /// "Target" and "AttackArmy".
    Report PrepareData_Start(const ArmyData_Battle& battleArmy) const;
    /// "Target", "Result", "TurnCount", "AtkCasualties", "AttackArmy", "BattleStats".
    Report PrepareData_End(const ArmyData_Battle& battleArmy, const BattleResultData& resultData) const;

protected:
    std::shared_ptr<BattleDataManager> _battleDataMan;
};

class BattleBehaviour_Campaign : public BattleModeBehaviour {
public:
    using BattleModeBehaviour::BattleModeBehaviour;
    void StartBattle(const ArmyData_Battle& battleArmy) override;
    void EndBattle(const ArmyData_Battle& battleArmy, std::shared_ptr<BattleResultData> resultData,
                   std::function<void()> resultResponse) override;

    /// Stars of a won battle by the player's casualty rate: 3 up to a half,
    /// 2 up to three quarters, else 1.
    static int StarsFor(float casualtiesRateAtk);
};

class BattleBehaviour_Adventure : public BattleModeBehaviour {
public:
    using BattleModeBehaviour::BattleModeBehaviour;
    void StartBattle(const ArmyData_Battle& battleArmy) override;
    void EndBattle(const ArmyData_Battle& battleArmy, std::shared_ptr<BattleResultData> resultData,
                   std::function<void()> resultResponse) override;
};

class BattleBehaviour_Conquest : public BattleModeBehaviour {
public:
    using BattleModeBehaviour::BattleModeBehaviour;
    void StartBattle(const ArmyData_Battle& battleArmy) override;
    void EndBattle(const ArmyData_Battle& battleArmy, std::shared_ptr<BattleResultData> resultData,
                   std::function<void()> resultResponse) override;
    /// The end report with "DefCasualties" and "ReplayId" behind the rest.
    Report PrepareData_EndArena(const ArmyData_Battle& battleArmy, const BattleResultData& resultData) const;
};

class BattleBehaviour_KingChallenge : public BattleModeBehaviour {
public:
    using BattleModeBehaviour::BattleModeBehaviour;
    void StartBattle(const ArmyData_Battle& battleArmy) override;
    void EndBattle(const ArmyData_Battle& battleArmy, std::shared_ptr<BattleResultData> resultData,
                   std::function<void()> resultResponse) override;
};

class BattleBehaviour_BattleEvent : public BattleModeBehaviour {
public:
    using BattleModeBehaviour::BattleModeBehaviour;
    void StartBattle(const ArmyData_Battle& battleArmy) override;
    void EndBattle(const ArmyData_Battle& battleArmy, std::shared_ptr<BattleResultData> resultData,
                   std::function<void()> resultResponse) override;
};

class BattleBehaviour_Tutorial : public BattleModeBehaviour {
public:
    using BattleModeBehaviour::BattleModeBehaviour;
    void StartBattle(const ArmyData_Battle& battleArmy) override;
    void EndBattle(const ArmyData_Battle& battleArmy, std::shared_ptr<BattleResultData> resultData,
                   std::function<void()> resultResponse) override;
};
