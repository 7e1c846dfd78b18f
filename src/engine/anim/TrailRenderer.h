#pragma once
// TrailRenderer: a ribbon left behind a moving object (a thrown spear, a
// charging cavalryman). It records where its object has been, in world
// units, and forgets each point `time` seconds later. The render side draws
// the strip BuildStrip gives: two edges per point, narrowing along the width
// curve and coloured along the gradient, from the newest point (0) to the oldest (1).

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace engine {

struct TrailPoint {
    glm::vec3 position{0};
    float age = 0;
};

/// One cross-section of the strip, in world units.
struct TrailVertex {
    glm::vec2 left{0}, right{0};
    Color color;
    float along = 0;  // 0 at the head, 1 at the tail
};

class TrailRenderer : public Component {
public:
    static void Describe(Fields<TrailRenderer>& f);
    ~TrailRenderer() override;
    /// Every enabled trail on an active object (the draw system's list).
    static const std::vector<TrailRenderer*>& Enabled();

    float time = 1;                                           // seconds a point lasts
    float minVertexDistance = 0.1f;                           // how far the object moves before a new point
    AnimationCurve widthCurve = AnimationCurve::Constant(1);  // over head (0) to tail (1)
    float widthMultiplier = 1;
    Gradient colorGradient;  // over head (0) to tail (1); unset is white
    bool emitting = true;
    Ref<Sprite> sprite;
    int sortingLayer = 0;  // sorted with sprites by layer, then order in layer
    int sortingOrder = 0;
    /// Creation order among everything drawn, to break sorting ties.
    uint64_t GetSequence() const { return _drawSequence; }

    /// Points from the newest to the oldest; the first follows the object.
    const std::vector<TrailPoint>& Points() const { return _points; }
    void Clear() { _points.clear(); }
    /// Ages the points and follows the object by `seconds` (LateUpdate does this).
    void Advance(float seconds);
    /// The strip to draw; empty with fewer than two points.
    void BuildStrip(std::vector<TrailVertex>& out) const;

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<TrailPoint> _points;
    size_t _slot = size_t(-1);  // index in the enabled list
    uint64_t _drawSequence = DrawOrder::Next();
};

}  // namespace engine
