#pragma once
// Camera: the orthographic view of the world. `size` is half the visible
// height in world units; the width follows the window's aspect. The main
// camera (the first enabled one) draws the scene; a grey-scale camera
// draws everything in shades of grey. Cameras are
// components and live as long as their objects.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Camera : public Component {
public:
    static void Describe(Fields<Camera>& f);
    Camera();
    ~Camera() override;
    /// The first enabled camera, in creation order; null when there is none
    /// (drawing then uses a camera of the default size at the origin).
    static Camera* Main();

    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float s);
    Color Background() const { return _background; }
    void SetBackground(Color c);
    bool GreyScale() const { return _greyScale; }
    void SetGreyScale(bool on);

    /// Window pixels (origin upper-left) to world units, and back.
    glm::vec2 ScreenToWorld(glm::vec2 pixel) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const;
    /// The visible world rectangle's half extents.
    glm::vec2 HalfExtents() const;
    /// The point of the world at the window's centre.
    glm::vec2 Center() const;
    /// Window pixels per world unit.
    float PixelsPerUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = 5.4f;
    Color _background{0.1f, 0.1f, 0.12f, 1};
    bool _greyScale = false;
};

}  // namespace engine
