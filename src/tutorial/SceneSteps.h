#pragma once
// The scripted steps that move between scenes and watch them: checking the
// current scene, loading a scene (the campaign map on a chapter of the
// tutorial's choosing), the black cover, waiting for a pop-up to close and
// the chapter record.

#include <string>

#include "data/catalogue/SceneType.h"
#include "engine/core/Event.h"
#include "engine/ui/ActionList.h"
#include "tutorial/AutomatorActions.h"

class Popup;

/// "SUCCESS" when the current scene is `_targetScene`, else "FAILURE".
class CheckForSceneLoaded : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<CheckForSceneLoaded>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    SceneType _targetScene = SceneType::City;
};

/// Loads a scene and raises `_onSceneLoaded` once it has loaded.
class LoadSceneAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<LoadSceneAction>& f);
    ~LoadSceneAction() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnSceneLoaded(SceneType type);

    SceneType targetScene = SceneType::City;
    bool transition = false;
    /// Authored reactions; code may listen too.
    engine::ActionList<> _onSceneLoaded;

private:
    engine::Ref<engine::Animator> _animator;
    engine::ListenerId _listener;
};

/// Opens the campaign map on the tutorial's chapter without scrolling on;
/// raises `_onSceneLoaded` once the map has loaded.
class LoadTutorialCampaignSceneAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<LoadTutorialCampaignSceneAction>& f);
    ~LoadTutorialCampaignSceneAction() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnSceneLoaded(SceneType type);

    std::string _campaignTutorialId = "Campaign.0";
    engine::ActionList<> _onSceneLoaded;

private:
    engine::Ref<engine::Animator> _animator;
    engine::ListenerId _listener;
};

/// Opens the black full-screen pop-up.
class ShowBlackSceneAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ShowBlackSceneAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    bool _invokeOnEnter = true;
};

/// "SUCCESS" when a pop-up whose object name contains `popupName` closes
/// (any pop-up when it is empty).
class WaitPopupClosingAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<WaitPopupClosingAction>& f);
    ~WaitPopupClosingAction() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void CheckPopupClosing(Popup* popup);

    std::string popupName;

private:
    engine::Ref<engine::Animator> _animator;
    engine::ListenerId _listener;
};

/// Stores the player string "Chapter.Current".
class SetCurrentChapterAction : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<SetCurrentChapterAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    static constexpr const char* kRecord = "Chapter.Current";
    std::string TargetChapter;
};
