/*
 * Carries out scene changes and scene checks when the animator enters a state. The check answers
 * at once with a trigger, while the loading steps and the pop-up wait register a listener and
 * finish later, in its callback. Each of these holds one listener id, which is dropped on a match,
 * on re-entry and in the destructor. Loading steps report through their authored event, the pop-up
 * wait through the animator.
 */
#include "tutorial/SceneSteps.h"

#include <any>
#include <memory>
#include <vector>

#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "scenes/BaseController.h"
#include "scenes/BundleData.h"
#include "scenes/Popup.h"
#include "scenes/SceneResource.h"
#include "scenes/SceneStackManager.h"
#include "scenes/info/Popup_Narrative.h"

namespace {

// Without a current controller nothing is loaded, and a step that is already listening simply goes
// on waiting.
void Load(SceneType type, bool transition, BundlePtr bundle) {
    if (BaseController* controller = BaseController::Controller())
        controller->LoadScene(type, transition, std::move(bundle));
}

}  // namespace

void CheckForSceneLoaded::Describe(engine::Fields<CheckForSceneLoaded>& f) {
    f.Base<BaseAutomatorAction>().Name("CheckForSceneLoaded");
    f.Add("_targetScene", &CheckForSceneLoaded::_targetScene);
}

void CheckForSceneLoaded::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const auto& current = SceneStackManager::Instance().CurrentData();
    // No current scene counts as a miss, so the animator still gets FAILURE and is not left
    // without an answer.
    bool here = current && current->Type() == _targetScene;
    animator.SetTrigger(here ? TutorialTriggers::kSuccess : TutorialTriggers::kFailure);
}

void LoadSceneAction::Describe(engine::Fields<LoadSceneAction>& f) {
    f.Base<BaseAutomatorAction>().Name("LoadSceneAction");
    f.Add("targetScene", &LoadSceneAction::targetScene);
    f.Add("transition", &LoadSceneAction::transition);
    f.Add("_onSceneLoaded", &LoadSceneAction::_onSceneLoaded);
}

LoadSceneAction::~LoadSceneAction() {
    // The listener's lambda holds `this`, so it must not outlive the step.
    if (_listener) SceneStackManager::Instance().RemoveSceneLoadedListener(_listener);
}

void LoadSceneAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    auto& stack = SceneStackManager::Instance();
    // The state can be entered again before its scene has loaded; dropping the old listener keeps
    // one load from raising the event twice.
    if (_listener) stack.RemoveSceneLoadedListener(_listener);
    // Listening starts before the load is asked for, so even a load that finished within the call
    // would be noticed.
    _listener = stack.AddSceneLoadedListener(this, [this](SceneType type) { OnSceneLoaded(type); });
    Load(targetScene, transition, nullptr);
}

void LoadSceneAction::OnSceneLoaded(SceneType type) {
    // Another scene may load first. With targetScene City, a Campaign load returns here and the
    // listener stays for the City load.
    if (type != targetScene) return;
    if (_listener) SceneStackManager::Instance().RemoveSceneLoadedListener(_listener);
    // The id is cleared before the event is raised, so a reaction that enters this step again can
    // register a new listener without having it wiped here afterwards.
    _listener = 0;
    _onSceneLoaded.Invoke();
}

void LoadTutorialCampaignSceneAction::Describe(engine::Fields<LoadTutorialCampaignSceneAction>& f) {
    f.Base<BaseAutomatorAction>().Name("LoadTutorialCampaignSceneAction");
    f.Add("_campaignTutorialId", &LoadTutorialCampaignSceneAction::_campaignTutorialId);
    f.Add("_onSceneLoaded", &LoadTutorialCampaignSceneAction::_onSceneLoaded);
}

LoadTutorialCampaignSceneAction::~LoadTutorialCampaignSceneAction() {
    if (_listener) SceneStackManager::Instance().RemoveSceneLoadedListener(_listener);
}

void LoadTutorialCampaignSceneAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    auto& stack = SceneStackManager::Instance();
    if (_listener) stack.RemoveSceneLoadedListener(_listener);
    _listener = stack.AddSceneLoadedListener(this, [this](SceneType type) { OnSceneLoaded(type); });
    // The chapter to open, and no scrolling on to the next one.
    auto bundle = std::make_shared<BundleData>(std::vector<std::any>{_campaignTutorialId, false});
    // The bundle holds a std::string and then a bool; std::any_cast needs those exact types, so a
    // change of type or order must be matched where the bundle is read.
    Load(SceneType::Campaign, false, std::move(bundle));
}

void LoadTutorialCampaignSceneAction::OnSceneLoaded(SceneType type) {
    // The target is fixed to the campaign map; loads of other scenes leave the listener in place.
    if (type != SceneType::Campaign) return;
    if (_listener) SceneStackManager::Instance().RemoveSceneLoadedListener(_listener);
    _listener = 0;
    _onSceneLoaded.Invoke();
}

void ShowBlackSceneAction::Describe(engine::Fields<ShowBlackSceneAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ShowBlackSceneAction");
    f.Add("_invokeOnEnter", &ShowBlackSceneAction::_invokeOnEnter);
}

void ShowBlackSceneAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    // With the flag off, entering the state runs only the base behaviour and opens nothing.
    if (_invokeOnEnter) Popup_BlackScene::ShowPopup();
}

void WaitPopupClosingAction::Describe(engine::Fields<WaitPopupClosingAction>& f) {
    f.Base<BaseAutomatorAction>().Name("WaitPopupClosingAction");
    f.Add("popupName", &WaitPopupClosingAction::popupName);
}

WaitPopupClosingAction::~WaitPopupClosingAction() {
    if (_listener) Popup::OnClosingPopup().Remove(_listener);
}

void WaitPopupClosingAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                          int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    _animator = engine::Ref<engine::Animator>(&animator);
    // A second entry replaces the earlier wait, so one closing pop-up is not handled twice.
    if (_listener) Popup::OnClosingPopup().Remove(_listener);
    _listener = Popup::OnClosingPopup().Add(this, [this](Popup* popup) { CheckPopupClosing(popup); });
}

void WaitPopupClosingAction::CheckPopupClosing(Popup* popup) {
    if (!popup || !popup->GetObject()) return;
    // A part of the name is enough: "Narrative" matches an object called "Popup_Narrative(Clone)".
    // The comparison is case-sensitive.
    if (popup->GetObject()->Name().find(popupName) == std::string::npos) return;
    // The animator may be gone by the time the pop-up closes; the wait still ends and its listener
    // is removed.
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(TutorialTriggers::kSuccess);
    Popup::OnClosingPopup().Remove(_listener);
    _listener = 0;
}

void SetCurrentChapterAction::Describe(engine::Fields<SetCurrentChapterAction>& f) {
    f.Base<engine::StateMachineBehaviour>().Name("SetCurrentChapterAction");
    f.Add("TargetChapter", &SetCurrentChapterAction::TargetChapter);
}

void SetCurrentChapterAction::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Without a player the step does nothing. It sets no trigger either, so the animator's graph
    // must leave this state by other means.
    if (Player* player = Player::Default()) player->SetString(kRecord, TargetChapter);
}
