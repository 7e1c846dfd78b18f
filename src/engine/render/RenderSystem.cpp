/*
 * Draws a frame by placing and laying out the root canvases, collecting the drawables into one
 * sorted list, and turning them into triangles in window pixels. The drawing methods append to a
 * shared batch that has one texture and one clip; whoever needs another must call FlushBatch
 * before changing them. Canvases go down the object tree through DrawNode, DrawGraphic and Emit,
 * while sprites, particles and trails write their vertices directly. Render sets the projection
 * and the grey flag before anything is drawn, and the other methods rely on them.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RectMask.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace DrawOrder {
uint64_t Next() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace DrawOrder

namespace {
constexpr float kDefaultCameraSize = 5.4f;

// The weights add up to 256, so the shift keeps white at 255. Pure red gives 255 * 77 >> 8 = 76.
uint8_t Grey(platform::Rgba c) { return uint8_t((c.r * 77 + c.g * 150 + c.b * 29) >> 8); }

platform::Rgba ToRgba(Color c) {
    // Values outside 0 to 1 are clamped, and adding a half rounds to the nearest step: 0.5 becomes
    // 128.
    auto byte = [](float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// An unset clip means no limit, so the result is then `b` itself. Rectangles that do not meet give
// a width or height of 0, not a negative one: x 0 to 10 against 20 to 25 starts at 20 with width
// 0. DrawNode uses that to skip the subtree.
RenderSystem::Clip Intersect(const RenderSystem::Clip& a, platform::PixelRect b) {
    if (!a) return b;
    int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    int x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return platform::PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

RenderSystem::RenderSystem(platform::Renderer& renderer) : _renderer(renderer) {}
RenderSystem::~RenderSystem() = default;

bool RenderSystem::Render(World& world, platform::PixelSize size, bool force) {
    if (size.width <= 0 || size.height <= 0) return false;
    if (!force && _valid && world.VisualEpoch() == _epoch && size == _size) return false;
    Screen::SetSize(size.width, size.height);

    // Placement and layout first: they may move what is about to be drawn.
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && c->IsRoot()) {
            c->Place();
            LayoutSystem::Run(*c->GetObject());
        }

    Camera* cam = Camera::Main();
    float camSize = cam ? cam->OrthographicSize() : kDefaultCameraSize;
    glm::vec2 centre = cam ? cam->Center() : glm::vec2(0);
    // The camera size is half the visible height in world units, so a window 1080 pixels high at
    // size 5.4 has 100 pixels per unit.
    _ppu = float(size.height) / (2 * camSize);
    _cx = centre.x;
    _cy = centre.y;
    _halfW = size.width * 0.5f;
    _halfH = size.height * 0.5f;
    _greyCamera = cam && cam->GreyScale();

    platform::Rgba bg = ToRgba(cam ? cam->Background() : Color{0.1f, 0.1f, 0.12f, 1});
    if (_greyCamera) bg.r = bg.g = bg.b = Grey(bg);
    _renderer.SetClip(std::nullopt);
    _renderer.Clear(bg);

    _items.clear();
    // The matrix is column-major, so [3][2] is the z of its translation, the depth used in
    // sorting.
    for (SpriteRenderer* s : SpriteRenderer::Enabled()) {
        if (!s->GetSprite()) continue;
        _items.push_back(
            {s->SortingLayer(), s->SortingOrder(), s->GetTransform()->LocalToWorld()[3][2], s->Sequence(), s, nullptr});
    }
    for (ParticleSystem* p : ParticleSystem::Enabled()) {
        if (p->particleCount() == 0) continue;
        Item item{p->sortingLayer,  p->sortingOrder, p->GetTransform()->LocalToWorld()[3][2],
                  p->GetSequence(), nullptr,         nullptr};
        item.particles = p;
        _items.push_back(item);
    }
    for (TrailRenderer* t : TrailRenderer::Enabled()) {
        Item item{t->sortingLayer,  t->sortingOrder, t->GetTransform()->LocalToWorld()[3][2],
                  t->GetSequence(), nullptr,         nullptr};
        item.trail = t;
        _items.push_back(item);
    }
    for (Canvas* c : Canvas::All()) {
        // A nested canvas without its own sorting gets no item, since DrawNode reaches it through
        // its parent. One that overrides sorting is listed here and skipped there, so it is not
        // drawn twice.
        if (!c->IsActiveAndEnabled() || !(c->IsRoot() || c->OverrideSorting())) continue;
        _items.push_back(
            {c->SortingLayer(), c->SortingOrder(), c->GetTransform()->LocalToWorld()[3][2], c->Sequence(), nullptr, c});
    }
    // std::sort does not keep equal items in place, so the sequence decides between them and
    // overlapping drawables do not trade places from frame to frame.
    auto before = [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first, so the nearer covers it
        return a.sequence < b.sequence;
    };
    // Gathered in the lists' own order, a world of sprites alone is often in
    // drawing order already; one pass to check costs less than a sort.
    if (!std::is_sorted(_items.begin(), _items.end(), before)) std::sort(_items.begin(), _items.end(), before);

    _stats.submits = 0;
    // The vertex and index counts need no reset, because the last FlushBatch of the previous frame
    // left them at zero.
    _batchTexture = {};
    _batchClip.reset();
    for (const Item& item : _items) {
        if (item.sprite)
            DrawSprite(*item.sprite);
        else if (item.particles)
            DrawParticles(*item.particles);
        else if (item.trail)
            DrawTrail(*item.trail);
        else
            Guarded("draw canvas", [&] { DrawCanvas(*item.canvas); });
    }
    // Batches are otherwise sent when the texture or clip changes, so the last one has to be
    // pushed out here, before its clip is taken off.
    FlushBatch();
    _renderer.SetClip(std::nullopt);
    _renderer.Flush();

    _stats.frames++;
    _stats.drawables = int(_items.size());
    // Taken after layout and mesh building, whose own changes are now drawn.
    _epoch = world.VisualEpoch();
    _size = size;
    _valid = true;
    return true;
}

// The camera centre lands in the middle of the window. At 100 pixels per unit, with the camera at
// the origin and a window of 1920 by 1080, world point (1, 1) becomes pixel (1060, 440).
RenderSystem::Affine RenderSystem::ToPixels(const float* m) const {
    // Column-major: m[0..3] is the first column. Only x and y matter to an
    // orthographic view; the pixel y axis runs downward.
    return {m[0] * _ppu,
            -m[1] * _ppu,
            m[4] * _ppu,
            -m[5] * _ppu,
            (m[12] - _cx) * _ppu + _halfW,
            _halfH - (m[13] - _cy) * _ppu};
}

void RenderSystem::DrawSprite(SpriteRenderer& s) {
    Sprite* sprite = s.GetSprite();
    // Room for nine quads of four corners; Quads tells how many it filled, and with none the batch
    // is left alone.
    glm::vec2 pos[9][4], uv[9][4];
    int n = s.Quads(pos, uv);
    if (n == 0) return;
    Affine m = ToPixels(&s.GetTransform()->LocalToWorld()[0][0]);
    const Color tint = s.GetColor();
    // The cache holds the colour before greying, so it stays right when the grey flag changes
    // between frames.
    if (!(tint == _spriteColor)) {
        _spriteColor = tint;
        _spriteRgba = ToRgba(tint);
    }
    platform::Rgba color = _spriteRgba;
    if (_greyCamera) color.r = color.g = color.b = Grey(color);
    platform::TextureId tex = sprite->TextureId();
    if (_greyCamera) tex = Texture::GreyOf(tex);
    // Sprites are drawn unclipped, so a clip left by a canvas ends the batch even when the texture
    // is the same.
    if (!(tex == _batchTexture) || _batchClip) {
        FlushBatch();
        _batchTexture = tex;
        _batchClip.reset();
    }
    // Written straight into the batch: one size check per buffer, whatever
    // the number of quads.
    const auto base = uint32_t(_vertexCount);
    // `base` has to be read before this call, which moves _vertexCount on. The pointer stays good
    // while the indices are added, as they live in another buffer, but a further AddVertices could
    // move the vertices.
    platform::Vertex* quadVertices = AddVertices(size_t(n) * 4);
    uint32_t* quadIndices = AddIndices(size_t(n) * 6);
    for (int q = 0; q < n; ++q) {
        const uint32_t b = base + uint32_t(q) * 4;
        // Upper-left first and round clockwise: the order in which the
        // software back end recognises an upright quad and copies it whole.
        for (int k = 1; k <= 4; ++k) {
            // k runs 1, 2, 3, 4 and gives corners 1, 2, 3, 0, so the corner that Quads lists first
            // is written last.
            const int i = k & 3;
            const float x = pos[q][i].x, y = pos[q][i].y;
            quadVertices[q * 4 + k - 1] = {m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, uv[q][i].x,
                                           1 - uv[q][i].y, color};
        }
        uint32_t* quad = quadIndices + q * 6;
        // Two triangles share the diagonal from b to b + 2. With base 8, the second quad has b =
        // 12 and indices 12, 13, 14, 12, 14, 15.
        quad[0] = b, quad[1] = b + 1, quad[2] = b + 2, quad[3] = b, quad[4] = b + 2, quad[5] = b + 3;
    }
}

// The vector's size is the capacity, and _vertexCount tells how much of it is in use. It grows to
// at least double: with size 8, 6 in use and 4 wanted, it becomes 16. Growing may move the
// storage, so pointers from earlier calls must not be used afterwards.
platform::Vertex* RenderSystem::AddVertices(size_t n) {
    if (_vertexCount + n > _vertices.size()) _vertices.resize(std::max(_vertices.size() * 2, _vertexCount + n));
    platform::Vertex* v = _vertices.data() + _vertexCount;
    _vertexCount += n;
    return v;
}

uint32_t* RenderSystem::AddIndices(size_t n) {
    if (_indexCount + n > _indices.size()) _indices.resize(std::max(_indices.size() * 2, _indexCount + n));
    uint32_t* i = _indices.data() + _indexCount;
    _indexCount += n;
    return i;
}

// Prepares the batch for unclipped world drawing. It does the greying itself, so callers pass the
// plain texture id.
void RenderSystem::UseTexture(platform::TextureId tex) {
    if (_greyCamera) tex = Texture::GreyOf(tex);
    if (!(tex == _batchTexture) || _batchClip) {
        FlushBatch();
        _batchTexture = tex;
        _batchClip.reset();
    }
}

void RenderSystem::DrawParticles(ParticleSystem& system) {
    Sprite* sprite = system.sprite.Get();
    UseTexture(sprite ? sprite->TextureId() : platform::TextureId{});
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    const glm::vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const glm::vec2 uvs[4] = {
        {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    for (const Particle& p : system.Particles()) {
        glm::vec3 w = system.WorldPosition(p);
        float rad = glm::radians(p.rotation);
        // Size is folded into the sine and cosine, so one step both turns and scales the unit
        // quad. At 90 degrees and size 2, corner (0.5, 0.5) moves to (-1, 1) from the particle's
        // position.
        float cs = std::cos(rad) * p.size, sn = std::sin(rad) * p.size;
        platform::Rgba color = ToRgba(p.color);
        if (_greyCamera) color.r = color.g = color.b = Grey(color);
        auto base = uint32_t(_vertexCount);
        platform::Vertex* out = AddVertices(4);
        for (int i = 0; i < 4; ++i) {
            float x = w.x + corners[i].x * cs - corners[i].y * sn;
            float y = w.y + corners[i].x * sn + corners[i].y * cs;
            // The corners are already in world units, so the camera projection is applied
            // directly, without an object matrix.
            out[i] = {(x - _cx) * _ppu + _halfW, _halfH - (y - _cy) * _ppu, uvs[i].x, 1 - uvs[i].y, color};
        }
        uint32_t* quad = AddIndices(6);
        quad[0] = base, quad[1] = base + 1, quad[2] = base + 2, quad[3] = base, quad[4] = base + 2, quad[5] = base + 3;
    }
}

void RenderSystem::DrawTrail(TrailRenderer& trail) {
    _strip.clear();
    trail.BuildStrip(_strip);
    // A single pair of edge points encloses no area, so at least two are needed for a quad.
    if (_strip.size() < 2) return;
    Sprite* sprite = trail.sprite.Get();
    UseTexture(sprite ? sprite->TextureId() : platform::TextureId{});
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    auto toPixel = [&](glm::vec2 p) { return glm::vec2((p.x - _cx) * _ppu + _halfW, _halfH - (p.y - _cy) * _ppu); };
    for (size_t i = 0; i < _strip.size(); ++i) {
        const TrailVertex& v = _strip[i];
        platform::Rgba color = ToRgba(v.color);
        if (_greyCamera) color.r = color.g = color.b = Grey(color);
        // The texture is laid lengthwise: `along` picks the place across its width, while the left
        // and right edges take its top and bottom.
        float u = uv.x + uv.width * v.along;
        glm::vec2 l = toPixel(v.left), r = toPixel(v.right);
        platform::Vertex* out = AddVertices(2);
        out[0] = {l.x, l.y, u, 1 - (uv.y + uv.height), color};
        out[1] = {r.x, r.y, u, 1 - uv.y, color};
        if (i > 0) {
            // Joins the last two pairs in the batch: b and b + 1 are the previous left and right,
            // b + 2 and b + 3 the new ones. This holds because both pairs were added one after the
            // other, with no flush between them.
            auto b = uint32_t(_vertexCount - 4);
            uint32_t* quad = AddIndices(6);
            quad[0] = b, quad[1] = b + 1, quad[2] = b + 3, quad[3] = b, quad[4] = b + 3, quad[5] = b + 2;
        }
    }
}

void RenderSystem::DrawCanvas(Canvas& canvas) {
    Object& o = *canvas.GetObject();
    float alpha = 1;
    Clip clip;
    if (!canvas.IsRoot()) {
        // A nested canvas drawn on its own still answers to the groups and
        // masks above it.
        bool groupsDone = false;
        // Climbs from the canvas's own object to the top. A group that ignores its parents ends
        // the alpha product, but masks further up still narrow the clip. The object's own mask is
        // left out because DrawNode applies it to the children.
        for (Object* p = &o; p; p = p->Parent()) {
            if (!groupsDone)
                if (CanvasGroup* g = p->GetComponent<CanvasGroup>(); g && g->Enabled()) {
                    alpha *= g->Alpha();
                    groupsDone = g->IgnoreParentGroups();
                }
            if (p != &o)
                if (RectMask* m = p->GetComponent<RectMask>(); m && m->IsActiveAndEnabled()) clip = MaskClip(*p, clip);
        }
        // DrawNode applies the canvas object's own group again.
        if (CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->Enabled() && g->Alpha() > 0) alpha /= g->Alpha();
    }
    // For a group of 0.5 on the canvas under one of 0.4, the walk gives 0.2, the division takes it
    // back to 0.4, and DrawNode arrives at 0.2 again.
    DrawNode(o, canvas, alpha, clip);
}

RenderSystem::Clip RenderSystem::MaskClip(Object& maskObject, const Clip& outer) const {
    glm::vec3 corners[4];
    maskObject.GetTransform()->WorldCorners(corners);
    // The bounds start inside out, so the first corner replaces them. Taking the extremes of the
    // four corners covers a turned mask too.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        float px = (w.x - _cx) * _ppu + _halfW, py = _halfH - (w.y - _cy) * _ppu;
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    // The edges are rounded, not the width, so masks that share an edge meet on the same pixel.
    // From 10.4 to 20.6 gives 10 to 21, a width of 11.
    int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
    platform::PixelRect r{ix0, iy0, std::max(0, int(std::lround(x1)) - ix0), std::max(0, int(std::lround(y1)) - iy0)};
    return Intersect(outer, r);
}

// Alpha and clip come down by value or const reference, so what a node changes reaches its own
// subtree but not its siblings.
void RenderSystem::DrawNode(Object& o, Canvas& root, float alpha, const Clip& clip) {
    if (!o.ActiveInHierarchy()) return;
    // The canvas being drawn may itself override sorting, so it is exempt from this test;
    // otherwise it would return here and not be drawn.
    if (&o != root.GetObject())
        if (Canvas* nested = o.GetComponent<Canvas>();
            nested && nested->OverrideSorting() && nested->IsActiveAndEnabled())
            return;  // drawn in its own place in the sort
    RectMask* mask = nullptr;
    // Groups and masks are read in a pass of their own, so a graphic gets the right alpha even if
    // its group comes later in the component list.
    for (auto& c : o.Components()) {
        Component* comp = c.get();
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            if (!g->Enabled()) continue;
            alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
        } else if (auto* m = dynamic_cast<RectMask*>(comp)) {
            if (m->Enabled()) mask = m;
        }
    }
    if (alpha <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) DrawGraphic(*g, alpha, clip);
    if (o.ChildCount() == 0) return;
    // The mask narrows the clip for the children alone; graphics on the mask's own object were
    // drawn with the outer clip.
    Clip inner = mask ? MaskClip(o, clip) : clip;
    for (size_t i = 0; i < o.ChildCount(); ++i) DrawNode(*o.Child(i), root, alpha, inner);
}

void RenderSystem::DrawGraphic(Graphic& g, float alpha, const Clip& clip) {
    const MeshBuilder& mesh = g.Mesh();
    if (mesh.indices.empty()) return;
    Affine m = ToPixels(&g.GetTransform()->LocalToWorld()[0][0]);
    // The flag goes on to Emit as well, because both the texture and the vertex colours have to be
    // greyed.
    bool grey = _greyCamera || g.Greyed();
    for (const MeshBuilder::Run& run : mesh.runs) {
        platform::TextureId tex = grey ? Texture::GreyOf(run.texture) : run.texture;
        // A run's indices count into the whole mesh; Emit rebases them.
        Emit(tex, clip, mesh.vertices.data() + run.firstVertex, run.vertexCount, uint32_t(run.firstVertex),
             mesh.indices.data() + run.firstIndex, run.indexCount, m, alpha, grey);
    }
}

void RenderSystem::Emit(platform::TextureId texture, const Clip& clip, const platform::Vertex* v, size_t vertexCount,
                        uint32_t firstVertex, const uint32_t* indices, size_t indexCount, const Affine& m, float alpha,
                        bool grey) {
    // Unlike sprites, canvas graphics carry a clip, so a difference in either texture or clip ends
    // the batch.
    if (!(texture == _batchTexture) || clip != _batchClip) {
        FlushBatch();
        _batchTexture = texture;
        _batchClip = clip;
    }
    auto base = uint32_t(_vertexCount);
    // Alpha is scaled to 0 to 256 so that full alpha leaves the colour untouched. Half gives 128,
    // which turns a vertex alpha of 255 into 127.
    const int alpha256 = int(std::lround(std::clamp(alpha, 0.f, 1.f) * 256));
    platform::Vertex* to = AddVertices(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        platform::Vertex out = v[i];
        out.x = m.a * v[i].x + m.c * v[i].y + m.tx;
        out.y = m.b * v[i].x + m.d * v[i].y + m.ty;
        if (alpha256 < 256) out.color.a = uint8_t((out.color.a * alpha256) >> 8);
        if (grey) out.color.r = out.color.g = out.color.b = Grey(out.color);
        to[i] = out;
    }
    uint32_t* into = AddIndices(indexCount);
    // Moves the indices from the mesh's numbering to the batch's. With a run starting at vertex 8
    // and a batch holding 100 vertices, index 9 becomes 101.
    for (size_t i = 0; i < indexCount; ++i) into[i] = base + indices[i] - firstVertex;
}

void RenderSystem::FlushBatch() {
    // Without indices there is nothing to draw, so leftover vertices are dropped and no submit is
    // counted.
    if (_indexCount == 0) {
        _vertexCount = 0;
        return;
    }
    // The clip reaches the renderer here and not when it is chosen, so _batchClip and
    // _batchTexture must still describe the gathered triangles when this runs.
    _renderer.SetClip(_batchClip);
    // The spans stop at the counts, since the buffers may hold old data beyond them.
    _renderer.DrawTriangles(_batchTexture, {_vertices.data(), _vertexCount}, {_indices.data(), _indexCount});
    _stats.submits++;
    _vertexCount = 0;
    _indexCount = 0;
}

}  // namespace engine
