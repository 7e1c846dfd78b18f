#pragma once
// ScrollToObject: brings a child item of a scroll view to the middle of
// the view's visible area with a short glide (the shop uses it to show its
// diamond page). The glide ends once the vertical target is within 0.01 of
// the position reached; a move that needs no rise lands on its first frame.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

class ScrollToObject : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollToObject>& f);

    void CenterOnItem(engine::Transform* target);
    /// The world point at the middle of a rectangle.
    static glm::vec3 GetWidgetWorldPoint(const engine::Transform* rect);
    static glm::vec3 GetWorldPointInWidget(const engine::Transform* rect, glm::vec3 point);
    /// Finds the visible area among the children when none is set.
    void Reset();
    bool Lerping() const { return _lerping; }
    glm::vec2 Target() const { return newNormalizedPosition; }

    engine::Ref<engine::Transform> maskTransform;
    float decelerationRate = 10;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> mContent;
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::Transform> mScrollTransform;
    glm::vec2 newNormalizedPosition{0};
    bool _lerping = false;
};
