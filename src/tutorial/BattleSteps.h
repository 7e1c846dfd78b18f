#pragma once
// The scripted steps of a tutorial battle: loading the battle with armies
// of its own, waiting for it to exist, starting it and waiting for its end
// (a tutorial battle ends without a result screen), waiting for any
// battle's result, hiding the retreat button and the retreat request.
// Listeners a step leaves on the battle go with the battle; one whose step
// has gone meanwhile does nothing.

#include "battle/BattleParam.h"
#include "data/army/ArmyData_Battle.h"
#include "data/catalogue/SceneType.h"
#include "tutorial/AutomatorActions.h"

/// Loads the battle scene and hands the battle its armies, tutorial type
/// and no techs; the scene's bundle carries the battle's switches.
class Battle_LoadSceneAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<Battle_LoadSceneAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    SceneType targetScene = SceneType::BattleTutorial;
    bool transition = false;
    BattleParam _battleParam;
    ArmyData_Battle _playerArmyData;
    ArmyData_Battle _enemyArmyData;
};

/// Starts the running battle; "SUCCESS" when it is left.
class Battle_StartAndWaitingAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<Battle_StartAndWaitingAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Ref<engine::Animator> _animator;
};

/// "SUCCESS" when the running battle has its result.
class WaitForBattleComplete : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<WaitForBattleComplete>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Ref<engine::Animator> _animator;
};

/// "SUCCESS" each frame, once a battle exists.
class WaitforBattletoStart : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<WaitforBattletoStart>& f);
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Hides the battle's retreat button.
class HideButtonAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<HideButtonAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Writes the retreat request into the battle hand-over.
class SetBattleRetreatEnable : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<SetBattleRetreatEnable>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    bool hideRetreat = false;
};
