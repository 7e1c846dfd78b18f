#pragma once
// The chain of scripted tutorials. A TutorialRuntime is a template that
// carries an automator's list and names the runtime that follows it. The
// TutorialController, on an object that lasts the whole run, plays one
// runtime at a time as an instance under itself and, when it has run,
// replaces it by its successor, until a step ends the flow. The flow's end
// is not stored: every run of the game starts with it open. An NcTutorial
// receiver starts its runtime the first time its condition holds;
// NcHandler_Tutorial is the tutorial's own condition: not yet seen, and
// the current chapter beyond a given one.

#include <string>

#include "engine/content/Template.h"
#include "foundation/notification/NcHandler.h"
#include "foundation/notification/NcReceiver.h"
#include "tutorial/Automator.h"

class DataManagement;

class TutorialRuntime : public Automator {
public:
    static void Describe(engine::Fields<TutorialRuntime>& f);
    /// Runs its own list.
    void Play();

    ActionList actions;
    /// The runtime that follows this one (a template), or none.
    engine::Ref<engine::Template> nextTutorial;
};

class TutorialController : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialController>& f);
    /// The controller, from its first frame.
    static TutorialController* Default();

    /// Plays the runtime made from `tutorialRuntimeObj`, replacing the one playing.
    void Play(const engine::Template* tutorialRuntimeObj);
    /// Runs the current runtime's list and chains its successor to its end.
    void Play();
    /// A runtime has run: its successor takes its place.
    void Next();
    void EndFlow() { _flowEnded = true; }
    bool FlowEnded() const { return _flowEnded; }
    bool IsRunning() const { return _curRuntimePlayer.Get() != nullptr; }

    TutorialRuntime* Current() const { return _curRuntimePlayer.Get(); }
    const std::string& CurrentTutorialId() const { return _currentTutorialId; }
    /// Forgets the controller (a fresh world, tests).
    static void ResetDefault() { _default = {}; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayInstance(engine::Object* instance, const std::string& name);

    engine::Ref<TutorialRuntime> _curRuntimePlayer;
    std::string _currentTutorialId;
    bool _flowEnded = false;
    bool _duplicate = false;
    static inline engine::Ref<TutorialController> _default;
};

/// Starts its runtime the first time its condition holds.
class NcTutorial : public Qirv::Notification::NcReceiver {
public:
    static void Describe(engine::Fields<NcTutorial>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed);
    bool Triggered() const { return _triggered; }

    engine::Ref<engine::Template> _tutorialRuntime;

protected:
    void Awake() override;

private:
    bool _triggered = false;
};

/// True while the tutorial is unseen and the current chapter's number is
/// beyond `_campaign`.
class NcHandler_Tutorial : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Tutorial>& f);
    bool IsChecked() const;
    void SetChecked(bool isChecked);

    std::string _dataKey;
    int _campaign = 1;

protected:
    void OnStart() override;
    bool OnProcess() override;

private:
    engine::Ref<DataManagement> _dataMan;
};

/// Ends the tutorial flow.
class SetTutorialFlowEnd : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<SetTutorialFlowEnd>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
