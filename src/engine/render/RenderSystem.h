#pragma once
// RenderSystem: draws the current world onto a renderer, once a frame at
// most and only when something visible changed or the window was resized,
// so a still screen costs nothing. It lays out the interface, gathers the
// root canvases and world sprites, sorts them (sorting layer, order in
// layer, then depth: a smaller z is nearer and drawn later; ties go by
// creation order), maps them through the main camera to window pixels and
// sends the triangles in as few batches as texture and clip allow. Inside
// a canvas, graphics draw in hierarchy order with masks and group alpha.
// The driver owns one for as long as its renderer; buffers are reused, so
// drawing allocates nothing once they have grown.

#include <optional>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/platform/Renderer.h"
#include "engine/render/DrawOrder.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class SpriteRenderer;
class ParticleSystem;
class TrailRenderer;
class World;

class RenderSystem {
public:
    struct Stats {
        int frames = 0;     // frames actually drawn
        int drawables = 0;  // sprites and canvases in the last one
        int submits = 0;    // triangle runs handed to the renderer in the last one
    };

    using Clip = std::optional<platform::PixelRect>;

    explicit RenderSystem(platform::Renderer& renderer);
    ~RenderSystem();

    /// Draws the current world into a window of `size` pixels when it
    /// changed since the last draw (or when `force`); true when it drew.
    bool Render(World& world, platform::PixelSize size, bool force = false);
    /// Makes the next Render draw even if nothing changed.
    void Invalidate() { _valid = false; }
    const Stats& GetStats() const { return _stats; }

private:
    struct Item {
        int layer;
        int order;
        float z;
        uint64_t sequence;
        SpriteRenderer* sprite;
        Canvas* canvas;
        ParticleSystem* particles = nullptr;
        TrailRenderer* trail = nullptr;
    };
    struct Affine {
        float a, b, c, d, tx, ty;  // x' = a x + c y + tx, y' = b x + d y + ty
    };
    Affine ToPixels(const float* world4x4) const;
    void DrawSprite(SpriteRenderer& s);
    void DrawParticles(ParticleSystem& p);
    void DrawTrail(TrailRenderer& t);
    void UseTexture(platform::TextureId texture);
    void DrawCanvas(Canvas& canvas);
    void DrawNode(Object& object, Canvas& root, float alpha, const Clip& clip);
    void DrawGraphic(Graphic& g, float alpha, const Clip& clip);
    Clip MaskClip(Object& maskObject, const Clip& outer) const;
    void Emit(platform::TextureId texture, const Clip& clip, const platform::Vertex* v, size_t vertexCount,
              uint32_t firstVertex, const uint32_t* indices, size_t indexCount, const Affine& m, float alpha,
              bool grey);
    void FlushBatch();
    // Room for `n` more vertices (indices) at the end of the batch, written
    // in place: the buffers only grow, and what is in them past the batch
    // is left as it is rather than cleared.
    platform::Vertex* AddVertices(size_t n);
    uint32_t* AddIndices(size_t n);
    std::vector<struct TrailVertex> _strip;

    platform::Renderer& _renderer;
    std::vector<Item> _items;
    std::vector<platform::Vertex> _vertices;
    std::vector<uint32_t> _indices;
    size_t _vertexCount = 0, _indexCount = 0;  // the batch's share of the buffers
    platform::TextureId _batchTexture;
    Clip _batchClip;
    bool _greyCamera = false;
    // The last sprite colour converted, and what it became: sprites mostly
    // share one tint, so most conversions are a comparison.
    Color _spriteColor{1, 1, 1, 1};
    platform::Rgba _spriteRgba{255, 255, 255, 255};
    // Projection of world units to window pixels.
    float _ppu = 100, _cx = 0, _cy = 0, _halfW = 0, _halfH = 0;
    uint64_t _epoch = 0;
    platform::PixelSize _size;
    bool _valid = false;
    Stats _stats;
};

}  // namespace engine
