/*
 * Runs a scene's life from wake to destruction and passes its changes on to the scene stack. Awake
 * registers the controller and hands over the bundle; Start then listens for keys and begins the
 * music. The back key ends in BackPressed whichever way it arrives. A scene change under a cover
 * finishes in a callback once the cover has closed, so code after the call can't count on the
 * scene having been pushed.
 */
#include "scenes/BaseController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/GameCanvas.h"
#include "navigation/KeyInput.h"
#include "scenes/InputModules.h"
#include "scenes/Layer.h"
#include "scenes/LoadingEffect.h"
#include "scenes/Popup.h"
#include "scenes/SceneStackManager.h"

void BaseController::Describe(engine::Fields<BaseController>& f) {
    f.Base<engine::Component>();
    f.Add("_musicBG", &BaseController::_musicBG);
    f.Add("useGestureInput", &BaseController::useGestureInput);
    f.Action("BackScene", &BaseController::BackScene);
    f.Action("BackPressed", &BaseController::BackPressed);
}

void BaseController::Awake() {
    // Set before OnAwake, so a subclass's hook already finds itself through Controller().
    _current = this;
    _sceneStackManager = &SceneStackManager::Instance();
    OnAwake(_sceneStackManager->Bundle());
}

void BaseController::Start() {
    StartRoutine(DelayCheckTouch());
    OnStart();
    if (DpadInput::KeyInput* keys = DpadInput::KeyInput::Instance()) keys->AddListener(this);
    Qirv::Sound::SoundManager::BGM_Play(_musicBG.Get(), true);
}

void BaseController::Update() {
    // Escape is polled only when there is no KeyInput; with one, the back key comes through
    // OnKeyPressed, and polling as well could go back twice for one press.
    if (!DpadInput::KeyInput::Instance() && engine::Input::GetKeyUp(engine::Key::Escape)) {
        engine::log::Error("scenes", "Working");
        BackPressed();
    }
    OnUpdate();
}

void BaseController::OnDestroy() {
    // Matches the AddListener in Start, so that a destroyed controller isn't left among the
    // listeners.
    if (DpadInput::KeyInput* keys = DpadInput::KeyInput::Instance()) keys->RemoveListener(this);
    OnDestroying();
}

bool BaseController::OnKeyPressed(DpadInput::DpadKey key) {
    if (key != DpadInput::DpadKey::Return) return false;
    BackPressed();
    return true;
}

void BaseController::BackPressed() {
    // A tip is the lightest thing on screen: the back key puts it away
    // before it reaches the window under it or the scene.
    if (Qirv::UI::GameCanvas::CloseTip()) return;
    if (Popup* top = Popup::Top()) {
        top->BackPressed();
        return;
    }
    OnBackPressed();
}

void BaseController::LoadScene(SceneType type, bool animated, BundlePtr bundle) {
    LoadingEffect* cover = LoadingEffect::Default();
    if (!animated || !cover) {
        SceneStackManager::Instance().PushScene(type, std::move(bundle));
        return;
    }
    // The lambda holds its own copy of the bundle and no pointer to this controller, and it
    // fetches the stack and the cover afresh, since it may run after this call has returned.
    cover->FadeIn([type, bundle](bool) {
        SceneStackManager& stack = SceneStackManager::Instance();
        const SceneResource* table = stack.Table();
        auto row = table ? table->Find(type) : nullptr;
        if (!row || row->Path().empty()) {
            // Nothing will load and nobody would open the cover again.
            engine::log::Error("scenes", "no scene to load for type {}; the cover opens again", int(type));
            if (LoadingEffect* c = LoadingEffect::Default()) c->FadeOut(nullptr);
            return;
        }
        stack.PushScene(type, bundle);
    });
}

void BaseController::PopScene() {
    LoadingEffect* cover = LoadingEffect::Default();
    if (!cover) {
        SceneStackManager::Instance().PopScene();
        return;
    }
    cover->FadeIn([](bool) {
        SceneStackManager& stack = SceneStackManager::Instance();
        if (!stack.HasBackScene()) {
            // No scene was left behind: nothing loads, so open the cover again.
            engine::log::Error("scenes", "no scene to go back to; the cover opens again");
            if (LoadingEffect* c = LoadingEffect::Default()) c->FadeOut(nullptr);
            return;
        }
        stack.PopScene();
    });
}

bool BaseController::HasBackScene() const { return SceneStackManager::Instance().HasBackScene(); }

void BaseController::NotifyLayerLoaded(Layer* layer) {
    if (!_preferredLayerType || !layer) return;
    const engine::TypeInfo* type = layer->Type();
    // The layer's own type is tried first, then its bases, ten types at most: a preferred class
    // two levels up matches on the third pass.
    for (int i = 0; i < 10 && type; ++i, type = type->base) {
        if (type == _preferredLayerType) {
            OnPreferredLayerLoaded(layer);
            return;
        }
    }
}

engine::Routine BaseController::DelayCheckTouch() {
    co_await engine::WaitFrames(3);
    engine::World& world = engine::World::Current();
    engine::Object* eventRoot = nullptr;
    for (engine::Object* root : world.Roots()) {
        // Roots being destroyed or belonging to another scene are passed over, so the event system
        // of a scene on its way out isn't taken for this one's.
        if (root->IsDestroying() || root->SceneId() != world.ActiveScene().id) continue;
        if (root->GetComponent<engine::EventSystem>()) {
            eventRoot = root;
            break;
        }
    }
    StandardInputModule* standard = eventRoot ? eventRoot->GetComponent<StandardInputModule>() : nullptr;
    GestureInputModule* gesture = eventRoot ? eventRoot->GetComponent<GestureInputModule>() : nullptr;
    if (!useGestureInput) {
        engine::Camera* camera = engine::Camera::Main();
        if (GestureLayer* layer = camera ? camera->GetComponent<GestureLayer>() : nullptr)
            engine::Object::Destroy(layer);
        if (gesture) engine::Object::Destroy(gesture);
    } else if (standard && gesture) {
        // Removed only when the gesture module is there to take over; otherwise the event root
        // would be left with neither module.
        engine::Object::Destroy(standard);
    }
    co_await engine::NextFrame();
}
