#include "scenes/Layer.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "scenes/BaseController.h"
#include "scenes/SceneStackManager.h"

void Layer::Describe(engine::Fields<Layer>& f) { f.Base<engine::Component>(); }

void Layer::Awake() {
    OnAwake();
    // A scene that is being built reports its loading later; outside any
    // scene build (the scene already loaded, or none ever loaded) attach now.
    const engine::Scene& scene = engine::World::Current().ActiveScene();
    if ((scene.loaded && GetObject()->SceneId() == scene.id) || scene.id == 0) {
        PostAwake();
        return;
    }
    SceneStackManager& stack = SceneStackManager::Instance();
    _waiting = stack.LayersAttach().Add(this, [this] {
        SceneStackManager::Instance().LayersAttach().Remove(_waiting);
        _waiting = 0;
        PostAwake();
    });
}

void Layer::PostAwake() {
    if (_attached) return;
    _attached = true;
    _baseController = BaseController::Controller();
    if (BaseController* controller = _baseController.Get()) controller->NotifyLayerLoaded(this);
    OnAttachController(_baseController.Get());
    OnPostAwake();
}

void Layer::Start() { OnStart(); }
void Layer::Update() { OnUpdate(); }
void Layer::OnDestroy() { OnDestroying(); }
