/*
 * Keeps one current node that receives the keys, and changes it only in the frame step. AddNode
 * and RemoveNode fill queues; Update drains them into the stack and, when the stack really
 * changed, lets EnterTopNode return from the old node and enter the new top. OnKeyPressed uses
 * that remembered node rather than asking the stack again, so a freshly queued push gets no keys
 * until the next Update.
 */
#include "navigation/DpadManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadLayer.h"
#include "navigation/KeyInput.h"

namespace DpadInput {

engine::Ref<DpadManager> DpadManager::_instance;

void DpadManager::Describe(engine::Fields<DpadManager>& f) {
    f.Base<engine::Component>().ExecutionOrder(-900);
    f.Add("indicator", &DpadManager::_indicator);
}

DpadLayer* DpadManager::RootLayer() const { return _rootLayer.Get(); }
DpadIndicator* DpadManager::Indicator() const { return _indicator.Get(); }

void DpadManager::Awake() {
    _instance = this;
    _rootLayer = FindLayerRoot();
    // The camera size at which one world unit spans 100 reference units.
    _preferredCameraSize = engine::Canvas::kReferenceHeight * 0.005f;
    _stack.Clear();
    // The root goes straight into the stack, not through the queue, so that Start already finds it
    // there to enter.
    if (DpadLayer* root = _rootLayer.Get()) _stack.Add(root);
}

void DpadManager::Start() {
    EnterTopNode("start");
    _keys.Join(this);
}

void DpadManager::OnDestroy() { _keys.Leave(); }

void DpadManager::AddNode(DpadNode* node) { _pendingAdd.emplace_back(node); }
void DpadManager::RemoveNode(DpadNode* node) { _pendingRemove.emplace_back(node); }

void DpadManager::Update() {
    // A scene whose key input comes later (or never) is listened to once it is there.
    _keys.Join(this);
    bool changed = false;
    for (auto& ref : _pendingRemove) {
        if (ref == _rootLayer) continue;
        if (_stack.Remove(ref)) {
            DpadNode* node = ref.Get();
            if (node && !node->GetObject()->IsDestroying()) node->OnDefocus();
            changed = true;
        }
    }
    for (auto& ref : _pendingAdd) {
        DpadNode* node = ref.Get();
        // A node may queue itself again from OnEnter, as DpadMap does; skipping held nodes leaves
        // `changed` false, otherwise each entry would cause another one.
        if (node && !_stack.Contains(node)) {
            _stack.Add(node);
            changed = true;
        }
    }
    // Cleared before EnterTopNode, because the OnReturn and OnEnter it calls may queue requests of
    // their own, which must last until the next frame.
    _pendingAdd.clear();
    _pendingRemove.clear();
    if (changed) {
        _stack.CleanUp();
        EnterTopNode("update");
    }
}

void DpadManager::EnterTopNode(const char*) {
    if (!GetObject()->ActiveSelf()) return;
    if (DpadNode* current = _current.Get(); current && !current->GetObject()->IsDestroying()) current->OnReturn();
    _current = _stack.Top();
    if (DpadNode* top = _current.Get()) top->OnEnter();
}

bool DpadManager::OnKeyPressed(DpadKey key) {
    DpadNode* current = _current.Get();
    if (!current || current->GetObject()->IsDestroying()) return false;
    int r = current->OnKeyPressed(key);
    if (r != kPassDown) return r == kConsumed;
    DpadNode* below = _stack.GetForwardNode(current);
    if (!below) return false;
    // The key goes down one level at most: a kPassDown from the lower node ends here as not
    // consumed.
    if (below->KeyPressed(key) == kConsumed) {
        RemoveNode(current);
        return true;
    }
    return false;
}

DpadLayer* DpadManager::FindLayerRoot() const {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    for (DpadLayer* layer : world->FindObjectsOfType<DpadLayer>())
        if (dynamic_cast<ILayerRoot*>(layer)) return layer;
    return nullptr;
}

bool DpadManager::IsInBoundingRect(glm::vec2) const { return true; }

}  // namespace DpadInput
