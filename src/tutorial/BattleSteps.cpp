/*
 * Takes a tutorial battle from scene loading to its end, one state machine step at a time. The
 * load step fills the battle record; later steps look up the running Battle, and those that wait
 * for its result or exit leave a listener that sets "SUCCESS" on the animator kept in _animator.
 * These listeners hold a Ref to their step and check it when called, since the step may be gone by
 * then.
 */
#include "tutorial/BattleSteps.h"

#include <memory>

#include "battle/BattleResultData.h"
#include "battle/driver/Battle.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "scenes/BaseController.h"
#include "scenes/BundleData.h"
#include "scenes/widgets/SceneUtilities.h"

namespace {

// Null when there is no data root or the root has no battle record, so callers check it. The raw
// pointer does not keep the record alive and is meant for use on the spot.
BattleDataManager* HandOver() {
    DataManagement* root = DataManagement::Instance();
    return root ? root->GetBattleDataManager().get() : nullptr;
}

}  // namespace

void Battle_LoadSceneAction::Describe(engine::Fields<Battle_LoadSceneAction>& f) {
    f.Base<BaseAutomatorAction>().Name("Battle_LoadSceneAction");
    f.Add("targetScene", &Battle_LoadSceneAction::targetScene);
    f.Add("transition", &Battle_LoadSceneAction::transition);
    f.Add("_battleParam", &Battle_LoadSceneAction::_battleParam);
    f.Add("_playerArmyData", &Battle_LoadSceneAction::_playerArmyData);
    f.Add("_enemyArmyData", &Battle_LoadSceneAction::_enemyArmyData);
}

void Battle_LoadSceneAction::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Independent of the hand-over below: without a controller no scene is loaded, yet the record
    // is still written.
    if (BaseController* controller = BaseController::Controller())
        controller->LoadScene(targetScene, transition, std::make_shared<BundleData>(_battleParam));
    // The battle scene reads the hand-over when it starts, after this.
    if (BattleDataManager* record = HandOver()) {
        record->SetBattleType(BattleType::Tutorial);
        record->SetTechData({}, Team::Player);
        record->SetTechData({}, Team::Enemy);
        // The record keeps armies by team, so each side is written on its own.
        record->SetArmyData(_playerArmyData, Team::Player);
        record->SetArmyData(_enemyArmyData, Team::Enemy);
    }
}

void Battle_StartAndWaitingAction::Describe(engine::Fields<Battle_StartAndWaitingAction>& f) {
    f.Base<BaseAutomatorAction>().Name("Battle_StartAndWaitingAction");
}

void Battle_StartAndWaitingAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    Battle* battle = Battle::Instance();
    // A battle must exist by now, which is what WaitforBattletoStart waits for. Without one no
    // listener is left and this step sets no trigger.
    if (!battle) return;
    engine::Ref<Battle_StartAndWaitingAction> self(this);
    // The listener goes on before StartBattle, so an exit that comes early is not missed.
    battle->SetBattleExitedListener([self] {
        Battle_StartAndWaitingAction* step = self.Get();
        if (!step) return;
        if (engine::Animator* a = step->_animator.Get()) a->SetTrigger(TutorialTriggers::kSuccess);
    });
    battle->StartBattle();
}

void WaitForBattleComplete::Describe(engine::Fields<WaitForBattleComplete>& f) {
    f.Base<BaseAutomatorAction>().Name("WaitForBattleComplete");
}

void WaitForBattleComplete::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    _animator = engine::Ref<engine::Animator>(&animator);
    Battle* battle = Battle::Instance();
    if (!battle) return;
    engine::Ref<WaitForBattleComplete> self(this);
    // Answers to the finished battle, where Battle_StartAndWaitingAction answers to the exit. The
    // result is not looked at, so a win and a loss both give "SUCCESS".
    battle->SetBattleFinishedListener([self](const BattleResultData&) {
        WaitForBattleComplete* step = self.Get();
        if (!step) return;
        if (engine::Animator* a = step->_animator.Get()) a->SetTrigger(TutorialTriggers::kSuccess);
    });
}

void WaitforBattletoStart::Describe(engine::Fields<WaitforBattletoStart>& f) {
    f.Base<BaseAutomatorAction>().Name("WaitforBattletoStart");
}

void WaitforBattletoStart::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Checked on each update and not once on entry, because the battle may come into being after
    // this state has begun.
    if (Battle::Instance()) animator.SetTrigger(TutorialTriggers::kSuccess);
}

void HideButtonAction::Describe(engine::Fields<HideButtonAction>& f) {
    f.Base<BaseAutomatorAction>().Name("HideButtonAction");
}

void HideButtonAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    // Done once on entry; this step does not bring the button back when its state ends.
    if (BattleRetreatButton* retreat = BattleRetreatButton::Default()) retreat->GetObject()->SetActive(false);
}

void SetBattleRetreatEnable::Describe(engine::Fields<SetBattleRetreatEnable>& f) {
    // The base is the engine's own behaviour, so this step has no part in the debug line.
    f.Base<engine::StateMachineBehaviour>().Name("SetBattleRetreatEnable");
    f.Add("hideRetreat", &SetBattleRetreatEnable::hideRetreat);
}

void SetBattleRetreatEnable::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The value is written either way, so a step with hideRetreat false takes back an earlier
    // request.
    if (BattleDataManager* record = HandOver()) record->HideRetreat = hideRetreat;
}
