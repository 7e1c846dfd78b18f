/*
 * Builds and caches the meshes of interface elements and tests them against the pointer. Setters
 * mark the mesh dirty or just report a visual change; the rebuild waits until Mesh() is called,
 * which clears the builder and has the subclass fill it through BuildMesh(). MeshBuilder appends
 * to shared vertex and index arrays and starts a new run when the texture differs from the last
 * run's.
 */
#include "engine/render/Graphic.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectMask.h"

namespace engine {

namespace {
platform::Rgba ToRgba(Color c) {
    // Clamps first, then adds a half to round to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
void Touch() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
}  // namespace

void MeshBuilder::SetTexture(platform::TextureId texture) { _texture = texture; }

void MeshBuilder::EnsureRun() {
    // A run opens only when geometry arrives, so changing the texture twice in a row leaves no
    // empty run. Its start offsets are the current array ends, so this must precede the appends.
    if (runs.empty() || !(runs.back().texture == _texture))
        runs.push_back({_texture, indices.size(), 0, vertices.size(), 0});
}

void MeshBuilder::Quad(const glm::vec2 pos[4], const glm::vec2 uv[4], Color color) {
    EnsureRun();
    // Indices count from the start of the whole vertex array, not from the start of the run.
    const auto base = uint32_t(vertices.size());
    const platform::Rgba c = ToRgba(color);
    // Stored from the upper left round clockwise (see RenderSystem::DrawSprite).
    for (int k = 1; k <= 4; ++k) {
        // Visits corners 1, 2, 3, 0: upper left, upper right, lower right, lower left.
        const int i = k & 3;
        // Texture v is flipped here, so callers' 0 at the bottom is stored as 1.
        vertices.push_back({pos[i].x, pos[i].y, uv[i].x, 1 - uv[i].y, c});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs.back().indexCount += 6;
    runs.back().vertexCount += 4;
}

void MeshBuilder::Quad(Rect r, Rect uv, Color color) {
    const glm::vec2 pos[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const glm::vec2 tex[4] = {
        {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    Quad(pos, tex, color);
}

// Vertices are copied as given: unlike Quad(), this neither flips v nor converts a colour, so the
// caller supplies both in stored form.
void MeshBuilder::Triangle(const platform::Vertex v[3]) {
    EnsureRun();
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), v, v + 3);
    indices.insert(indices.end(), {base, base + 1, base + 2});
    runs.back().indexCount += 3;
    runs.back().vertexCount += 3;
}

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    // Resetting the texture keeps a rebuild from inheriting the last one used by the previous
    // mesh.
    _texture = {};
}

void Graphic::Describe(Fields<Graphic>& f) {
    f.Base<Component>().Name("Graphic");
    f.Add("color", &Graphic::_color);
    f.Add("raycastTarget", &Graphic::_raycastTarget);
    f.Add("greyed", &Graphic::_greyed);
}

void Graphic::SetColor(Color c) {
    if (c == _color) return;
    _color = c;
    SetVerticesDirty();
}

void Graphic::SetGreyed(bool on) {
    if (on == _greyed) return;
    _greyed = on;
    // Unlike SetColor(), this asks for a redraw but leaves the cached mesh valid.
    Touch();
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(glm::vec2 worldPoint) const {
    Transform* t = GetTransform();
    if (!t) return false;
    glm::vec3 local = t->InverseTransformPoint({worldPoint, 0});
    if (!t->LocalRect().Contains({local.x, local.y})) return false;
    // Starts at the parent, so a mask on this same object does not limit its own hits. Inactive or
    // disabled masks are ignored.
    for (Object* o = GetObject()->Parent(); o; o = o->Parent()) {
        RectMask* m = o->GetComponent<RectMask>();
        if (m && m->IsActiveAndEnabled() && !m->Contains(worldPoint)) return false;
    }
    return true;
}

void Graphic::SetVerticesDirty() {
    _dirty = true;
    Touch();
}

const MeshBuilder& Graphic::Mesh() {
    Transform* t = GetTransform();
    // The mesh lies in local units about the pivot, so a new pivot (a row
    // turned for a right-to-left language) moves it as a new size does.
    const Rect rect = t ? t->LocalRect() : Rect{};
    if (_dirty || rect != _builtRect || MeshStale()) {
        _mesh.Clear();
        BuildMesh(_mesh);
        // Cleared after the build, so a SetVerticesDirty() call made inside BuildMesh() does not
        // cause another rebuild.
        _dirty = false;
        // Holds the rectangle read before the build; if building changes it, the next call sees a
        // difference and rebuilds.
        _builtRect = rect;
    }
    return _mesh;
}

void Graphic::OnEnable() {
    if (Transform* t = GetTransform()) t->SetIsRect(true);
    SetVerticesDirty();
}

void Graphic::OnDisable() { Touch(); }

}  // namespace engine
