#include "scenes/Layer.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "scenes/BaseController.h"
#include "scenes/SceneStackManager.h"

void Layer::Describe(engine::Fields<Layer>& f) { f.Base<engine::Component>(); }

void Layer::Awake() {
    OnAwake();
    engine::World& world = engine::World::Current();
    if (world.ActiveScene().loaded && GetObject()->SceneId() == world.ActiveScene().id) {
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
