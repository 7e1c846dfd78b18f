/*
 * Plays tutorial runtimes one after another as instances under a controller that outlives scene
 * changes. The first time a receiver's condition holds, its template goes to Play, which destroys
 * the current runtime, instantiates the new one, runs its list and ties its completion to Next;
 * Next swaps in the successor the same way. Entering an animator state can end the flow, after
 * which Next chains nothing more. The receiver and the animator state reach the controller through
 * Default and do nothing when it is null.
 */
#include "tutorial/TutorialController.h"

#include <charconv>

#include "data/root/DataManagement.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

namespace {

// A runtime instance is named after its template's file, without folders.
std::string TemplateName(const engine::Template& tmpl) {
    const std::string& name = tmpl.AssetName();
    size_t slash = name.rfind('/');
    // "Tutorials/City/Intro" gives "Intro"; a name without a slash comes back whole.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void TutorialRuntime::Describe(engine::Fields<TutorialRuntime>& f) {
    f.Base<Automator>().Name("TutorialRuntime");
    f.Add("actions", &TutorialRuntime::actions);
    f.Add("nextTutorial", &TutorialRuntime::nextTutorial);
}

void TutorialRuntime::Play() { RunActions(actions); }

void TutorialController::Describe(engine::Fields<TutorialController>& f) {
    f.Base<engine::Component>().Name("TutorialController");
}

TutorialController* TutorialController::Default() {
    TutorialController* controller = _default.Get();
    // A controller whose object is already being destroyed counts as gone, so a new one can take
    // its place in Awake.
    return controller && controller->GetObject() && !controller->GetObject()->IsDestroying() ? controller : nullptr;
}

void TutorialController::Awake() {
    // The flow of an earlier city goes on; this copy leaves with its object.
    if (Default() && Default() != this) {
        // Keeps Start, should it still run on this copy, from taking over _default.
        _duplicate = true;
        engine::Object::Destroy(GetObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(GetObject());
    // Taken at once rather than at the first frame: the receivers of the same
    // scene may start a tutorial before this controller's first frame.
    _default = engine::Ref<TutorialController>(this);
}

void TutorialController::Start() {
    if (!_duplicate) _default = engine::Ref<TutorialController>(this);
}

void TutorialController::OnDestroy() {
    // A duplicate that leaves must not clear the entry of the surviving controller.
    if (_default.Get() == this) _default = {};
}

void TutorialController::Play(const engine::Template* tutorialRuntimeObj) {
    // The old runtime goes first, even when the argument is null: Play(nullptr) just stops the
    // current tutorial. _flowEnded is not asked here, so a runtime can still start after the flow
    // has ended, but no successor follows it.
    if (TutorialRuntime* current = _curRuntimePlayer.Get()) engine::Object::Destroy(current->GetObject());
    _curRuntimePlayer = {};
    if (!tutorialRuntimeObj) return;
    engine::Object* instance = engine::Instantiate(tutorialRuntimeObj, GetObject(), false);
    PlayInstance(instance, TemplateName(*tutorialRuntimeObj));
}

void TutorialController::PlayInstance(engine::Object* instance, const std::string& name) {
    if (!instance) return;
    // An instance without a TutorialRuntime leaves this null, and Play then returns without
    // running anything.
    _curRuntimePlayer = engine::Ref<TutorialRuntime>(instance->GetComponent<TutorialRuntime>());
    instance->SetName(name);
    _currentTutorialId = name;
    Play();
}

void TutorialController::Play() {
    TutorialRuntime* runtime = _curRuntimePlayer.Get();
    if (!runtime) return;
    runtime->RunActions(runtime->actions);
    runtime->OnCompleted.Add(this, [this] { Next(); });
}

void TutorialController::Next() {
    if (_flowEnded) return;
    TutorialRuntime* finished = _curRuntimePlayer.Get();
    // The last runtime of a chain is left in place, so IsRunning stays true and Current still
    // returns it.
    if (!finished || !finished->nextTutorial) return;
    // Copied out before the finished runtime is destroyed, because the reference is a field of
    // that runtime.
    engine::Ref<engine::Template> next = finished->nextTutorial;
    engine::Object::Destroy(finished->GetObject());
    _curRuntimePlayer = {};
    engine::Object* instance = engine::Instantiate(next, GetObject(), false);
    PlayInstance(instance, TemplateName(*next));
}

void NcTutorial::Describe(engine::Fields<NcTutorial>& f) {
    f.Base<Qirv::Notification::NcReceiver>().Name("NcTutorial");
    f.Add("_tutorialRuntime", &NcTutorial::_tutorialRuntime);
}

void NcTutorial::Awake() {
    NcReceiver::Awake();
    NcReceiver::OnNotifyChanged().Add(
        this, [this](Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler, bool completed) {
            OnNotifyChanged(receiver, handler, completed);
        });
}

void NcTutorial::OnNotifyChanged(Qirv::Notification::NcReceiver*, Qirv::Notification::NcHandler*, bool completed) {
    if (!completed || _triggered) return;
    // Latched on the first completed notification, so later ones never restart the tutorial.
    _triggered = true;
    if (TutorialController* controller = TutorialController::Default()) controller->Play(_tutorialRuntime.Get());
}

void NcHandler_Tutorial::Describe(engine::Fields<NcHandler_Tutorial>& f) {
    f.Base<Qirv::Notification::NcHandler>().Name("NcHandler_Tutorial");
    f.Add("_dataKey", &NcHandler_Tutorial::_dataKey);
    f.Add("_campaign", &NcHandler_Tutorial::_campaign);
}

void NcHandler_Tutorial::OnStart() { _dataMan = engine::Ref<DataManagement>(DataManagement::Instance()); }

bool NcHandler_Tutorial::IsChecked() const { return engine::Application::Preferences().GetInt(_dataKey, 0) > 0; }

void NcHandler_Tutorial::SetChecked(bool isChecked) {
    engine::Application::Preferences().SetInt(_dataKey, isChecked ? 1 : 0);
}

bool NcHandler_Tutorial::OnProcess() {
    // The cheap test comes first: once the preference is set, the chapter is not looked at.
    if (engine::Application::Preferences().GetInt(_dataKey, 0) != 0) return false;
    DataManagement* root = _dataMan.Get();
    if (!root) return false;
    const std::string& chapter = root->CurrentChapter();
    size_t dot = chapter.find('.');
    if (dot == std::string::npos) return false;
    // The second part alone: "Campaign.2" and "Campaign.2.Stage.1" are chapter 2.
    std::string_view second(chapter);
    second.remove_prefix(dot + 1);
    // Without a second dot, find returns npos and substr keeps the whole rest, so both "2" and
    // "2.Stage.1" end as "2".
    second = second.substr(0, second.find('.'));
    int number = 0;
    auto [end, error] = std::from_chars(second.data(), second.data() + second.size(), number);
    // A chapter that is no number is no chapter past any other.
    if (error != std::errc() || end != second.data() + second.size()) return false;
    // Strictly beyond: with _campaign 1, "Campaign.2" passes and "Campaign.1" does not.
    return _campaign < number;
}

void SetTutorialFlowEnd::Describe(engine::Fields<SetTutorialFlowEnd>& f) {
    f.Base<engine::StateMachineBehaviour>().Name("SetTutorialFlowEnd");
}

void SetTutorialFlowEnd::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (TutorialController* controller = TutorialController::Default()) controller->EndFlow();
}
