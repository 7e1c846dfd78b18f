/*
 * Keeps one shared list of live cameras and converts between window pixels and world units for an
 * upright orthographic view. The constructor and destructor maintain the list, and Main() scans it
 * for the camera others use. Both conversions are built from PixelsPerUnit() and Center(), so a
 * change to either formula must be mirrored in the other. State changes are reported to the
 * current world, if there is one, as visual changes.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Cameras in creation order; the first enabled one is the main camera.
std::vector<Camera*>& All() {
    // A function-local static is built on first use, so the list exists before the first
    // constructor adds to it.
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

void Camera::Describe(Fields<Camera>& f) {
    f.Base<Component>().Name("Camera");
    f.Add("size", &Camera::_size);
    f.Add("background", &Camera::_background);
    f.Add("greyScale", &Camera::_greyScale);
}

Camera::Camera() { All().push_back(this); }
Camera::~Camera() { std::erase(All(), this); }

Camera* Camera::Main() {
    for (Camera* c : All())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::SetOrthographicSize(float s) {
    // Zero must be refused because PixelsPerUnit() divides by the size.
    if (s <= 0 || s == _size) return;
    _size = s;
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void Camera::SetBackground(Color c) {
    if (c == _background) return;
    _background = c;
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void Camera::SetGreyScale(bool on) {
    if (on == _greyScale) return;
    _greyScale = on;
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

glm::vec2 Camera::Center() const {
    Transform* t = GetTransform();
    return t ? glm::vec2(t->Position()) : glm::vec2(0);
}

glm::vec2 Camera::HalfExtents() const {
    float aspect = float(Screen::Width()) / float(Screen::Height());
    return {_size * aspect, _size};
}

// With size 5.4 and a window 1080 pixels high this gives 1080 / 10.8 = 100.
float Camera::PixelsPerUnit() const { return float(Screen::Height()) / (2 * _size); }

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixel) const {
    float ppu = PixelsPerUnit();
    glm::vec2 c = Center();
    // Pixel y grows downward and world y upward, hence the subtraction. At 100 pixels per unit, in
    // a 1920 x 1080 window centred on the origin, pixel (0, 0) maps to (-9.6, 5.4).
    return {c.x + (pixel.x - Screen::Width() * 0.5f) / ppu, c.y - (pixel.y - Screen::Height() * 0.5f) / ppu};
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world) const {
    float ppu = PixelsPerUnit();
    glm::vec2 c = Center();
    return {(world.x - c.x) * ppu + Screen::Width() * 0.5f, Screen::Height() * 0.5f - (world.y - c.y) * ppu};
}

void Camera::OnEnable() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
void Camera::OnDisable() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

}  // namespace engine
