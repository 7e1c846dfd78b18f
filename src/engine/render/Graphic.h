#pragma once
// Graphic: the base of every drawn interface element (Image, Text, ...).
// It lives under a Canvas, draws into its Transform's rectangle, and can be
// hit by the pointer when raycastTarget is set. Subclasses fill a mesh in
// local units (relative to the pivot); the canvas places and batches it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/platform/DrawTypes.h"

namespace engine {

class Canvas;

/// Vertices in local units, split into runs that share a texture.
class MeshBuilder {
public:
    struct Run {
        platform::TextureId texture;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        size_t firstVertex = 0;  // a run's vertices are contiguous
        size_t vertexCount = 0;
    };
    void SetTexture(platform::TextureId texture);
    /// Adds a quad: corners lower-left, upper-left, upper-right, lower-right.
    /// Texture coordinates run 0..1 with y upward (0 at the image's bottom).
    void Quad(const glm::vec2 pos[4], const glm::vec2 uv[4], Color color);
    void Quad(Rect r, Rect uv, Color color);
    void Triangle(const platform::Vertex v[3]);
    void Clear();
    std::vector<platform::Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;

private:
    void EnsureRun();
    platform::TextureId _texture;
};

class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& f);

    Color GetColor() const { return _color; }
    void SetColor(Color c);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    /// Drawn in shades of grey (a disabled look).
    bool Greyed() const { return _greyed; }
    void SetGreyed(bool on);

    /// The nearest Canvas above (or on) this object.
    Canvas* GetCanvas() const;
    /// True when the world point lies inside this graphic's rectangle and
    /// inside every mask above it.
    virtual bool HitTest(glm::vec2 worldPoint) const;

    /// The size this graphic would like for layout (zero when it has none).
    virtual glm::vec2 PreferredSize() { return {0, 0}; }

    /// Asks for a new mesh before the next draw.
    void SetVerticesDirty();
    /// Fills `mesh` in local units. Called only when dirty.
    virtual void BuildMesh(MeshBuilder& mesh) = 0;
    /// The cached mesh, rebuilt when dirty.
    const MeshBuilder& Mesh();

protected:
    void OnEnable() override;
    /// Animation and tweens write fields directly: the mesh must follow.
    void OnFieldsWritten() override { SetVerticesDirty(); }
    void OnDisable() override;
    /// A subclass whose mesh depends on more than its fields and size (text
    /// follows the window's scale) reports here that it must be rebuilt.
    virtual bool MeshStale() const { return false; }

    Color _color;
    bool _raycastTarget = true;
    bool _greyed = false;

private:
    MeshBuilder _mesh;
    bool _dirty = true;
    Rect _builtRect{0, 0, -1, -1};
};

}  // namespace engine
