/*
 * Keeps an item's measurements current and reports them to its layer. Waking settles whether it is
 * an interface element; starting finds the layer, queues the item there and takes the first
 * measurements. Each update compares positions and, after a move, measures again and raises the
 * dirty flag, which the layer clears once it has regrouped the item.
 */
#include "navigation/DpadItem.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/DpadViewport.h"

namespace DpadInput {

void DpadItem::Describe(engine::Fields<DpadItem>& f) {
    f.Base<DpadNode>();
    f.Add("size", &DpadItem::_size);
    f.Add("onFocusedEvent", &DpadItem::onFocusedEvent);
    f.Add("onFocusChanged", &DpadItem::onFocusChanged);
}

DpadViewport* DpadItem::Viewport() const { return _viewport.Get(); }
DpadLayer* DpadItem::Layer() const { return _layer.Get(); }

// A world item of size 2 measures 1 when the camera shows twice its preferred size (ratio 2).
glm::vec2 DpadItem::Size() const { return _isRectItem ? _size : _size / _ratioCamera; }

void DpadItem::RefreshSpace() {
    _isRectItem = GetTransform()->IsRect();
    if (!_isRectItem) return;
    _canvas = GetComponentInParent<engine::Canvas>();
    if (!_canvas) return;
    _pixelPerUnit = DpadInputUtils::kReferencePixelsPerUnit;
}

void DpadItem::RefreshCameraRatio() {
    DpadManager* manager = DpadManager::Instance();
    if (!manager) return;
    // Interface elements are drawn by the camera their canvas follows: the main one.
    if (_isRectItem && !_isOverlay && !_canvas) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    _ratioCamera = camera->OrthographicSize() / manager->PreferredCameraSize();
}

void DpadItem::CalcManagedPosition() {
    engine::Transform* t = GetTransform();
    glm::vec3 p = t->Position();
    glm::vec2 c{p.x, p.y};
    if (_isRectItem) {
        if (!_canvas) _canvas = GetComponentInParent<engine::Canvas>();
        if (_canvas) _pixelPerUnit = DpadInputUtils::kReferencePixelsPerUnit;
        // The rectangle's centre, whatever its pivot.
        c = t->WorldRect().Center();
    }
    _centerPosition = c;
    _managedPosition = c;
    // Without a manager the flag keeps its last value, which starts as true, so the item stays
    // reachable.
    if (DpadManager* manager = DpadManager::Instance()) _activated = manager->IsInBoundingRect(_managedPosition);
}

// Also stores the viewport found on the way up, which the layer later reads to scroll. The nearest
// layer above wins over the manager's root layer.
DpadLayer* DpadItem::FindLayer() {
    _viewport = GetComponentInParent<DpadViewport>();
    if (DpadLayer* layer = GetComponentInParent<DpadLayer>()) return layer;
    if (DpadManager* manager = DpadManager::Instance()) return manager->RootLayer();
    return nullptr;
}

glm::vec2 DpadItem::WorldToSpcaceSize(glm::vec2 size) const {
    return _isRectItem ? size * _pixelPerUnit : size * _ratioCamera;
}

glm::vec2 DpadItem::RelativePositionToItemPosition(const DpadItem* item, glm::vec2 position) {
    if (!item || item->_isOverlay) return position;
    return position / item->_pixelPerUnit;
}

void DpadItem::NotifyFocusState(bool focused) {
    if (GetObject()->IsDestroying()) return;
    onFocusChanged.Invoke(focused);
}

void DpadItem::OnDefocus() {
    DpadNode::OnDefocus();
    NotifyFocusState(false);
}

void DpadItem::OnStart() {
    _layer = FindLayer();
    // The layer only queues the item here and groups it in its own update, so the position worked
    // out below is ready by then.
    if (DpadLayer* layer = _layer.Get(); layer && Enabled()) layer->AddItem(this);
    RefreshCameraRatio();
    CalcManagedPosition();
}

void DpadItem::OnUpdate() {
    glm::vec3 p = GetTransform()->Position();
    glm::vec3 d = p - _lastPosition;
    // The squared distance is compared, so moves shorter than about 0.00001 units are ignored. The
    // last position is left alone in that case, which lets a slow drift add up until it counts.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f) return;
    _dirty = true;
    _lastPosition = p;
    CalcManagedPosition();
}

void DpadItem::OnDestroy() {
    if (DpadLayer* layer = _layer.Get()) layer->RemoveItem(this);
}

void DpadRectItem::Describe(engine::Fields<DpadRectItem>& f) { f.Base<DpadItem>(); }

void DpadRectItem::OnAwake() {
    // Zero means that no size was set, as the constructor leaves it. A rectangle of 300 by 100
    // then gives a size of (3, 1).
    if (_size == glm::vec2(0)) OnReset();
    DpadItem::OnAwake();
    _rectTransform = GetTransform();
}

void DpadRectItem::OnReset() {
    _rectTransform = GetTransform();
    _size = GetTransform()->Size() / DpadInputUtils::kReferencePixelsPerUnit;
}

}  // namespace DpadInput
