#pragma once
// BattleLayer: the base of the battle scene's HUDs. When it wakes it
// listens to every event of the scene's battle and forwards each to an
// overridable hook; the base's hooks do nothing, it only keeps the battle
// and the controller at hand and counts the units on the field. The
// battle must be set on the layer before the layer wakes.

#include "battle/BattleResultData.h"
#include "data/army/CharEnums.h"
#include "scenes/Layer.h"

class Advisor;
class Battle;
class BattleController;
class Character;

class BattleLayer : public Layer {
public:
    static void Describe(engine::Fields<BattleLayer>& f);

    ::Battle* Battle() const;
    void SetBattle(::Battle* battle);
    /// Units spawned minus units destroyed so far.
    int TotalCharacter() const { return _totalCharacter; }

    virtual void OnBattleForceChanged(Team team, float rate);
    virtual void OnBattle_GeneralLoaded(Character* character);
    virtual void OnBattle_AdvisorLoaded(Advisor* advisor);
    virtual void OnBattle_CharacterSpawned(Team team, int charUid);
    virtual void OnBattle_CharacterDestroyed(Team team, int charUid);
    virtual void OnBattle_GroupCreated(Team team, int numOfGroup, int groupId, int charAmount);
    virtual void OnBattle_Start();
    virtual void OnBattle_AttackTimeChanged(float time, float maxTime);
    virtual void OnBattle_TimeChanged(int time);
    virtual void OnBattle_NextTurn(CharClass charClass, int turn);
    virtual void OnBattle_TurnBegan();
    virtual void OnBattle_TurnFinished();
    virtual void OnBattle_RoundChanged(int round);
    virtual void OnBattle_Finished(const BattleResultData& result);
    virtual void OnBattle_Loaded();
    virtual void OnBattle_TotalHealthChanged(Team team, int currentHp);
    virtual void OnBattle_Pause();
    virtual void OnBattle_Resumed();
    virtual void OnBattle_Exited();
    virtual void OnBattle_CharClassAlive(CharClass charClass, bool isAlive);

protected:
    void OnAwake() override;
    void OnAttachController(BaseController* controller) override;

    engine::Ref<::Battle> _battle;
    int _totalCharacter = 0;
    engine::Ref<BattleController> _controller;

private:
    void OnGeneralLoaded(Character* character);
    void OnAdvisorLoaded(Advisor* advisor);
    void OnCharSpawned(Team team, int charUid);
    void OnCharDestroyed(Team team, int charUid);
    void OnGroupCreated(Team team, int numOfGroup, int groupId, int charAmount);
    void OnAttackTimeChanged(float time, float maxTime);
    void OnBattleStart();
    void OnBattleTimeChanged(int time);
    void OnNextTurn(CharClass charClass, int turn);
    void OnTurnBegan();
    void OnTurnFinished();
    void OnRoundChanged(int round);
    void OnBattleFinished(const BattleResultData& result);
    void OnBattleLoaded();
    void OnTotalHealthChanged(Team team, int currentHp);
    void OnBattlePause();
    void OnBattleResumed();
    void OnBattleExited();
    void OnBattleCharClassAlive(CharClass charClass, bool isAlive);
};
