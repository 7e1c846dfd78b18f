#pragma once
// Focus nodes: what the focus stack holds. A node is a page of items (a
// layer) or an item that takes the keys for itself while it is open (a
// dock, a map, a number stepper). The stack orders nodes by Index, then by
// the frame they were pushed; the node on top gets the keys.

#include <string>

#include "engine/core/Component.h"
#include "navigation/DpadKey.h"

namespace DpadInput {

/// What the focus stack asks of a node.
class INode {
public:
    virtual ~INode() = default;
    virtual const std::string& NodeName() const = 0;
    virtual int Index() const = 0;
    virtual void SetNodeIndex(int index) = 0;
    virtual int AddedTime() const = 0;
    virtual void SetAddedTime(int frame) = 0;
    virtual bool IsFocus() const = 0;
    /// A node that is focused enters at once.
    virtual bool IsAutoEnter() const = 0;
    virtual void Focus() = 0;
    virtual void Defocus() = 0;
    virtual bool Enter() = 0;
    virtual bool Return() = 0;
    /// 1 consumed, 0 not consumed, -1 hand the key to the node below.
    virtual int KeyPressed(DpadKey key) = 0;
};

/// Marks the scene's root layer, which stays at the bottom of the stack.
class ILayerRoot {
public:
    virtual ~ILayerRoot() = default;
};

/// Answers of KeyPressed.
constexpr int kConsumed = 1;
constexpr int kNotConsumed = 0;
constexpr int kPassDown = -1;

/// The base of every layer and item: the INode operations go through the
/// On... hooks, which subclasses override.
class DpadNode : public engine::Component, public INode {
public:
    static void Describe(engine::Fields<DpadNode>& f);

    const std::string& NodeName() const override { return Name(); }
    int Index() const override { return _index; }
    void SetNodeIndex(int index) override { _index = index; }
    int AddedTime() const override { return _addedTime; }
    void SetAddedTime(int frame) override { _addedTime = frame; }
    bool IsFocus() const override { return _isFocus; }
    bool IsAutoEnter() const override { return false; }

    void Focus() override;
    void Defocus() override { OnDefocus(); }
    bool Enter() override { return OnEnter(); }
    bool Return() override { return OnReturn(); }
    int KeyPressed(DpadKey key) override { return OnKeyPressed(key); }

    virtual bool OnEnter() { return false; }
    virtual bool OnReturn() { return false; }
    virtual void OnFocus() { _isFocus = true; }
    virtual void OnDefocus() { _isFocus = false; }
    virtual int OnKeyPressed(DpadKey) { return kNotConsumed; }
    /// Puts the component back to its defaults where they come from the object.
    virtual void OnReset() {}

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }

    int _index = 0;
    int _addedTime = 0;
    bool _isFocus = false;
};

}  // namespace DpadInput
