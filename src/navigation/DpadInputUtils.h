#pragma once
// Conversions between world positions and the "space" of an interface
// element: the coordinates its own position is given in (its parent's
// local units, canvas units under a canvas). The focus indicator is placed
// by these, so that it lands over an item wherever the item is drawn.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace DpadInput {

class DpadInputUtils {
public:
    /// Canvas units per world unit at the preferred camera size.
    static constexpr float kReferencePixelsPerUnit = 100;

    /// The point in `space`'s coordinates over the world position; without a
    /// canvas above `space`, the position's x and y.
    static glm::vec2 WorldToSpace(const engine::Transform* space, glm::vec3 position);
    /// The world point under a point given in `space`'s coordinates; (0, 0, 0)
    /// without a canvas above `space`.
    static glm::vec3 SpaceToWorld(const engine::Transform* space, glm::vec3 position);
    /// A size of `size` world units in `space`'s coordinates. The canvas
    /// follows the camera and spans the screen's height, so how many canvas
    /// units make a world unit depends on the camera's size and on the
    /// window's shape; without a canvas above `space`, a world unit counts
    /// as the reference hundred.
    static glm::vec2 WorldToSpaceSize(const engine::Transform* space, glm::vec2 size);
    /// The centre of `source` in the local units of `target`'s rectangle.
    static glm::vec2 GetCenterAnchoredPosition(const engine::Transform* source, const engine::Canvas* target);
};

}  // namespace DpadInput
