#pragma once
// Canvas: the root of an interface tree. It scales a reference layout of
// 1920 x 1080 units to the window (the whole reference area always fits;
// the spare side grows), places itself in front of the camera in world
// units, and draws its graphics in hierarchy order (later siblings on top).
// Canvases sort among themselves and with sprites by sorting layer and order.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

class Camera;

class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& f);
    Canvas();
    ~Canvas() override;
    /// Every canvas alive, in creation order (the draw system's list).
    static const std::vector<Canvas*>& All();

    int SortingLayer() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// Canvas units per window pixel is 1 / ScaleFactor().
    float ScaleFactor() const;
    /// The canvas rectangle in canvas units (at least 1920 x 1080).
    glm::vec2 CanvasSize() const;
    /// A nested canvas only overrides sorting; the root one is placed.
    bool IsRoot() const;
    /// A nested canvas that sorts on its own instead of drawing with its parent.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on);
    /// Creation order, which breaks sorting ties.
    uint64_t Sequence() const { return _sequence; }
    /// Fits a root canvas to the window and the main camera now (the draw
    /// system does it each frame; tests and hit testing may ask sooner).
    void Place();

    // Converts between window pixels (origin upper-left) and world units.
    glm::vec2 ScreenToWorld(glm::vec2 pixel) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const;

    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    uint64_t _sequence = 0;
};

}  // namespace engine
