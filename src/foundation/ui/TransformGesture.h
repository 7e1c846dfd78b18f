#pragma once
// What the pan-and-zoom view hears from a finger gesture: its state changes
// and, each frame it changes, the kinds of change with the movement in world
// units and the scale factor.

#include <glm/vec3.hpp>

namespace Qirv::UI {

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

struct TransformGesture {
    static constexpr int Translation = 1;
    static constexpr int Rotation = 2;
    static constexpr int Scaling = 4;

    int kinds = 0;
    glm::vec3 deltaPosition{0};
    float deltaScale = 1;
};

}  // namespace Qirv::UI
