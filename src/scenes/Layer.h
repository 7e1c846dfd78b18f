#pragma once
// Layer: the root of a scene's interface, which knows the scene's
// controller. It attaches to the controller only once every object of its
// scene has woken (at the engine's scene-loaded notice, after the scene
// stack's own listeners), so controllers and layers may wake in any order.
// A layer made after its scene loaded attaches while it wakes. It attaches
// once and never detaches. Subclasses override the On... hooks:
//
//   OnAwake -> (scene loaded) -> OnAttachController -> OnPostAwake -> OnStart -> OnUpdate ... -> OnDestroying

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "scenes/BaseController.h"

class Layer : public engine::Component {
public:
    static void Describe(engine::Fields<Layer>& f);

    /// Attaches the layer to the running controller.
    void PostAwake();
    BaseController* Controller() const { return _baseController.Get(); }
    bool Attached() const { return _attached; }

protected:
    virtual void OnAwake() {}
    virtual void OnAttachController(BaseController* controller) { (void)controller; }
    virtual void OnPostAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroying() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<BaseController> _baseController;

private:
    engine::ListenerId _waiting = 0;
    bool _attached = false;
};
