#pragma once
// DpadItem: a thing remote-control navigation can land on (a card, a
// button, a map node, a pile of cards). It belongs to one layer, which
// groups its items by position; the item measures itself (interface
// element or world object, its centre and size in world units, its place in
// the layer space), notices when it moves and then asks its layer to
// regroup it. What Enter and Return do is up to the subclass.
//
// Each time a layer focuses the item, `onFocusedEvent` fires, and
// `onFocusChanged` fires with true; it fires with false when the item loses
// the focus. Binding it to a control's SetFocused gives the control its
// focused look whenever the remote is on it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"
#include "navigation/DpadNode.h"

namespace engine {
class Canvas;
}

namespace DpadInput {

class DpadLayer;
class DpadViewport;

class DpadItem : public DpadNode {
public:
    static void Describe(engine::Fields<DpadItem>& f);

    bool IsRectItem() const { return _isRectItem; }
    /// Whether the item's canvas draws straight onto the screen; the
    /// engine's canvases all follow the camera, so this stays false.
    bool IsOverlay() const { return _isOverlay; }
    glm::vec2 ManagedPosition() const { return _managedPosition; }
    glm::vec2 CenterPosition() const { return _centerPosition; }
    bool IsActivated() const { return _activated; }
    glm::vec2 OverlaySize() const { return _overlaySize; }
    DpadViewport* Viewport() const;
    DpadLayer* Layer() const;
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    /// The item's place in its group, from the group's low end. It is kept
    /// apart from the node's index: an item that takes the keys for itself
    /// (a map, a dock) goes on the focus stack by that index, and its place
    /// in a column must not lift it over a list opened after it.
    int Slot() const { return _slot; }
    void SetSlot(int slot) { _slot = slot; }
    bool IsDirty() const { return _dirty; }
    void SetDirty(bool dirty) { _dirty = dirty; }
    /// World units: the set size for an interface element, otherwise the
    /// set size shrunk by how far the camera has zoomed out.
    glm::vec2 Size() const;
    /// The size set on the item, the camera's zoom left out: world units for
    /// a world object, hundreds of canvas units for an interface element.
    glm::vec2 OwnSize() const { return _size; }
    /// Sets the size, in the units of OwnSize().
    void SetSize(glm::vec2 size) { _size = size; }
    float PixelPerUnit() const { return _pixelPerUnit; }
    float CameraRatio() const { return _ratioCamera; }

    void RefreshSpace();
    void RefreshCameraRatio();
    void CalcManagedPosition();
    DpadLayer* FindLayer();
    glm::vec2 WorldToSpcaceSize(glm::vec2 size) const;
    static glm::vec2 RelativePositionToItemPosition(const DpadItem* item, glm::vec2 position);
    void OnFocused() { onFocusedEvent.Invoke(); }
    /// Tells the bound looks whether the item has the focus; an item going
    /// with its closed pop-up has no look left to change.
    void NotifyFocusState(bool focused);

    void OnDefocus() override;

    engine::ActionList<> onFocusedEvent;
    engine::ActionList<bool> onFocusChanged;

protected:
    void OnAwake() override { RefreshSpace(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    glm::vec2 _size{1, 1};
    engine::Ref<engine::Canvas> _canvas;
    bool _isOverlay = false;
    bool _isRectItem = false;
    glm::vec2 _overlaySize{1, 1};
    float _pixelPerUnit = 100;
    float _ratioCamera = 1;
    engine::Ref<DpadLayer> _layer;
    engine::Ref<DpadViewport> _viewport;
    glm::vec2 _managedPosition{0};
    glm::vec2 _centerPosition{0};
    int _group = 0;
    int _slot = 0;
    glm::vec3 _lastPosition{0};
    bool _dirty = false;
    bool _activated = true;
};

/// An item on an interface element, measured by its own rectangle. Left
/// without a size of its own, it takes its rectangle's.
class DpadRectItem : public DpadItem {
public:
    DpadRectItem() { _size = glm::vec2(0); }
    static void Describe(engine::Fields<DpadRectItem>& f);
    /// Sets the size from the rectangle, in world units.
    void OnReset() override;

protected:
    void OnAwake() override;
    engine::Ref<engine::Transform> _rectTransform;
};

}  // namespace DpadInput
