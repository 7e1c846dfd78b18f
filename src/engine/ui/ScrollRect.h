#pragma once
// ScrollRect: a window onto content larger than itself (a card list, a
// long map). Dragging moves the content; on release it glides on and slows
// (inertia), and content pulled past its edges springs back (elastic) or
// never goes past them (clamped). The wheel scrolls it too. The position
// reads as 0..1 on each axis (0 at the left and the bottom). It keeps
// moving while the game is paused, on real time.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };
void DescribeEnum(EnumFields<MovementType>& e);

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Fields<ScrollRect>& f);

    Ref<Transform> content;
    /// The visible area; this object's own rectangle when unset.
    Ref<Transform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds, roughly, for content pulled past an edge to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas units moved by one wheel notch.
    float scrollSensitivity = 40;
    ActionList<glm::vec2> onValueChanged;

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 Size() const { return max - min; }
    };
    Transform* View() const;
    Bounds ViewBounds() const;
    /// The content's rectangle in the viewport's units.
    Bounds ContentBounds() const;
    /// How far the content must move to sit inside its limits, after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    bool PointerInView(glm::vec2 screen, glm::vec2& local) const;
    void SetContentPosition(glm::vec2 p);
    void Notify();

    bool _dragging = false;
    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    glm::vec2 _velocity{0};
    glm::vec2 _lastPosition{0};
    glm::vec2 _lastNormalized{-1};
};

}  // namespace engine
