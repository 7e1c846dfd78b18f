#pragma once
// RectMask: clips everything drawn under it (its children and their
// subtrees) to its own rectangle, and keeps the pointer from hitting what
// lies outside. Nested masks clip to the overlap of their rectangles.
// Rotated masks clip to their rectangle's upright bounds.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class RectMask : public Component {
public:
    static void Describe(Fields<RectMask>& f);
    /// True when the world point lies inside the mask's rectangle.
    bool Contains(glm::vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
