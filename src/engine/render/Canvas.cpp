/*
 * Fits each root canvas to the window and the main camera, and keeps the shared list of live
 * canvases. Place() derives the whole transform from the window size and the camera's centre and
 * size; it runs on enable and again in each LateUpdate, so window and camera changes are picked up
 * without notification. Nested canvases leave Place() at once and keep their own transform. The
 * pixel conversions hand over to the main camera, or imitate a default one at the origin.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Canvas*>& List() {
    static std::vector<Canvas*> list;
    return list;
}
// Must match the initial size in Camera.h, so that placement and conversions agree with an
// untouched camera when none is enabled.
constexpr float kDefaultCameraSize = 5.4f;
}  // namespace

void Canvas::Describe(Fields<Canvas>& f) {
    f.Base<Component>().Name("Canvas");
    f.Add("sortingLayer", &Canvas::_sortingLayer);
    f.Add("sortingOrder", &Canvas::_sortingOrder);
    f.Add("overrideSorting", &Canvas::_overrideSorting);
}

Canvas::Canvas() : _sequence(DrawOrder::Next()) { List().push_back(this); }
Canvas::~Canvas() { std::erase(List(), this); }
const std::vector<Canvas*>& Canvas::All() { return List(); }

float Canvas::ScaleFactor() const {
    // The smaller ratio wins, so neither side falls below the reference. A 1280 x 960 window gives
    // min(0.667, 0.889) = 0.667, and CanvasSize() then returns 1920 x 1440.
    return std::min(float(Screen::Width()) / kReferenceWidth, float(Screen::Height()) / kReferenceHeight);
}

glm::vec2 Canvas::CanvasSize() const {
    float s = ScaleFactor();
    return {float(Screen::Width()) / s, float(Screen::Height()) / s};
}

bool Canvas::IsRoot() const {
    Object* o = GetObject();
    // The search starts at the parent, since starting at this object would find this very canvas.
    return !o || !o->Parent() || !o->Parent()->GetComponentInParent<Canvas>();
}

void Canvas::Place() {
    if (!IsRoot()) return;
    Transform* t = GetTransform();
    Camera* cam = Camera::Main();
    glm::vec2 centre = cam ? cam->Center() : glm::vec2(0);
    float camSize = cam ? cam->OrthographicSize() : kDefaultCameraSize;
    glm::vec2 size = CanvasSize();
    // The canvas height spans the camera's full visible height: size 5.4 over 1080 canvas units
    // gives 10.8 / 1080 = 0.01.
    float unit = 2 * camSize / size.y;  // world units per canvas unit
    // Setters only when something moved, so that a still screen stays still.
    if (!t->IsRect()) t->SetIsRect(true);
    if (t->AnchorMin() != glm::vec2(0.5f) || t->AnchorMax() != glm::vec2(0.5f))
        t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (t->Pivot() != glm::vec2(0.5f)) t->SetPivot({0.5f, 0.5f});
    if (t->AnchoredPosition() != centre) t->SetAnchoredPosition(centre);
    if (t->SizeDelta() != size) t->SetSizeDelta(size);
    glm::vec3 scale{unit, unit, 1};
    if (t->LocalScale() != scale) t->SetLocalScale(scale);
    if (t->LocalEuler() != glm::vec3(0)) t->SetLocalEuler(glm::vec3(0));
}

glm::vec2 Canvas::ScreenToWorld(glm::vec2 pixel) const {
    if (Camera* cam = Camera::Main()) return cam->ScreenToWorld(pixel);
    float ppu = float(Screen::Height()) / (2 * kDefaultCameraSize);
    // The same formula as Camera::ScreenToWorld() with the centre at (0, 0); keep the two in step.
    return {(pixel.x - Screen::Width() * 0.5f) / ppu, -(pixel.y - Screen::Height() * 0.5f) / ppu};
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
    if (Camera* cam = Camera::Main()) return cam->WorldToScreen(world);
    float ppu = float(Screen::Height()) / (2 * kDefaultCameraSize);
    return {world.x * ppu + Screen::Width() * 0.5f, Screen::Height() * 0.5f - world.y * ppu};
}

namespace {
void Touch() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
}  // namespace

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    Touch();
}
void Canvas::SetOverrideSorting(bool on) {
    if (on == _overrideSorting) return;
    _overrideSorting = on;
    Touch();
}

void Canvas::OnEnable() {
    // Placing here means the canvas already fits before its first LateUpdate().
    Place();
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void Canvas::OnDisable() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void Canvas::LateUpdate() { Place(); }

}  // namespace engine
