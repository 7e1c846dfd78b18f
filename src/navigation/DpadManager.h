#pragma once
// DpadManager: one per scene. It owns the focus stack, takes the remote's
// keys from key input (priority 1) and hands each to the node on top. A
// node may pass a key one level down; when the node below consumes it, the
// top node leaves the stack. Pushes and pops are queued and applied once a
// frame, removals before additions, after which the top node is entered
// again. The scene's root layer stays at the bottom for the scene's life.
// The manager also keeps the focus indicator and the camera size at which
// one world unit spans a hundred canvas units.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "navigation/DpadKey.h"
#include "navigation/KeyInput.h"
#include "navigation/StackNode.h"

namespace DpadInput {

class DpadIndicator;
class DpadLayer;

class DpadManager : public engine::Component, public IKeyInputListener {
public:
    static void Describe(engine::Fields<DpadManager>& f);

    /// The strip count of a layer whose own count is not set.
    static constexpr int DEFAULT_COLUMS = 5;
    /// Width and height of the layer space, in world units, centred on the origin.
    static constexpr glm::vec2 LayerSize{34, 26};

    /// The manager that woke last; absent once it is destroyed.
    static DpadManager* Instance() { return _instance.Get(); }
    /// The live manager's focus frame, or null without a manager.
    static DpadIndicator* SceneIndicator() {
        DpadManager* manager = Instance();
        return manager ? manager->Indicator() : nullptr;
    }

    DpadLayer* RootLayer() const;
    DpadIndicator* Indicator() const;
    float PreferredCameraSize() const { return _preferredCameraSize; }
    int KeyInputPriority() const override { return 1; }

    /// Queues a push (no test for duplicates; the frame step ignores nodes already held).
    void AddNode(DpadNode* node);
    /// Queues a pop.
    void RemoveNode(DpadNode* node);
    bool OnKeyPressed(DpadKey key) override;
    /// Leaves the current node and enters the top one.
    void EnterTopNode(const char* reason = "");
    /// The first active root layer of the loaded scenes, or null.
    DpadLayer* FindLayerRoot() const;
    /// Whether items at `position` take part in navigation (all do).
    bool IsInBoundingRect(glm::vec2 position) const;

    const StackNode& Stack() const { return _stack; }
    DpadNode* Current() const { return _current.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<DpadIndicator> _indicator;
    engine::Ref<DpadLayer> _rootLayer;
    engine::Ref<DpadNode> _current;
    StackNode _stack;
    float _preferredCameraSize = 1;
    std::vector<engine::Ref<DpadNode>> _pendingAdd;
    std::vector<engine::Ref<DpadNode>> _pendingRemove;
    KeyInputSubscription _keys;  // joined at start, or once the scene has a key input

    static engine::Ref<DpadManager> _instance;
};

}  // namespace DpadInput
