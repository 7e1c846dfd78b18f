/*
 * Keeps the list of enabled sprite renderers and turns each one's state into quads in local units.
 * OnEnable and OnDisable maintain the list, with _slot recording each renderer's place in it.
 * Setters mark a visual change on the world only when a value really differs. Quads measures the
 * sprite around its pivot, passes sliced sprites through NineSlice, and lets PutQuad apply flips
 * and corner order.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
std::vector<SpriteRenderer*>& List() {
    static std::vector<SpriteRenderer*> list;
    return list;
}
void Touch() {
    // There may be no current world, in which case there is nothing to mark.
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
}  // namespace

void DescribeEnum(EnumFields<SpriteDrawMode>& e) {
    e("Simple", SpriteDrawMode::Simple)("Sliced", SpriteDrawMode::Sliced);
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Base<Component>().Name("SpriteRenderer");
    // These bind the members directly, so a write through a field skips the setters' comparison
    // and Touch.
    f.Add("sprite", &SpriteRenderer::_sprite);
    f.Add("color", &SpriteRenderer::_color);
    f.Add("flipX", &SpriteRenderer::_flipX);
    f.Add("flipY", &SpriteRenderer::_flipY);
    f.Add("sortingLayer", &SpriteRenderer::_sortingLayer);
    f.Add("sortingOrder", &SpriteRenderer::_sortingOrder);
    f.Add("drawMode", &SpriteRenderer::_drawMode);
    f.Add("size", &SpriteRenderer::_size);
}

SpriteRenderer::SpriteRenderer() : _sequence(DrawOrder::Next()) {}

SpriteRenderer::~SpriteRenderer() {
    // Without this the list would keep a pointer to a destroyed renderer. A virtual call in a
    // destructor runs this class's own version.
    if (_slot != size_t(-1)) OnDisable();
}

// This is the live list: enabling a renderer can reallocate it and disabling one reorders it, so
// do neither while iterating.
const std::vector<SpriteRenderer*>& SpriteRenderer::Enabled() { return List(); }

void SpriteRenderer::OnEnable() {
    // The check keeps a renderer from being listed twice.
    if (_slot == size_t(-1)) {
        _slot = List().size();
        List().push_back(this);
    }
    Touch();
}

void SpriteRenderer::OnDisable() {
    if (_slot != size_t(-1)) {
        // Swap-remove keeps this O(1); the draw system sorts anyway.
        auto& list = List();
        list[_slot] = list.back();
        // The moved renderer must learn its new index. When this renderer is itself the last, the
        // line writes to its own _slot, which is why _slot is cleared only afterwards.
        list[_slot]->_slot = _slot;
        list.pop_back();
        _slot = size_t(-1);
    }
    Touch();
}

void SpriteRenderer::SetSprite(Sprite* sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    Touch();
}
void SpriteRenderer::SetColor(Color c) {
    if (c == _color) return;
    _color = c;
    Touch();
}
void SpriteRenderer::SetFlipX(bool on) {
    if (on == _flipX) return;
    _flipX = on;
    Touch();
}
void SpriteRenderer::SetSortingLayer(int layer) {
    if (layer == _sortingLayer) return;
    _sortingLayer = layer;
    Touch();
}
void SpriteRenderer::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    Touch();
}
void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    if (mode == _drawMode) return;
    _drawMode = mode;
    Touch();
}
void SpriteRenderer::SetSize(glm::vec2 size) {
    if (size == _size) return;
    _size = size;
    Touch();
}

int NineSlice(Rect r, glm::vec4 b, Rect uv, glm::vec4 ub, Rect outRects[9], Rect outUvs[9]) {
    // Corners that do not fit shrink together, keeping their proportion.
    float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
    // The second test avoids dividing by zero when the height is negative and there are no
    // borders.
    float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
    // Four cut lines bound three columns. With r.x 0, width 30 and borders 20 and 40, sx is 0.5
    // and the cuts are 0, 10, 10, 30, so the middle column vanishes.
    const float xs[4] = {r.x, r.x + b.x * sx, r.x + r.width - b.z * sx, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y * sy, r.y + r.height - b.w * sy, r.y + r.height};
    // The texture cuts use the full borders, not the shrunk ones, so a squeezed corner still shows
    // all of its art.
    const float us[4] = {uv.x, uv.x + ub.x, uv.x + uv.width - ub.z, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + ub.y, uv.y + uv.height - ub.w, uv.y + uv.height};
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Empty slices are skipped and n does not advance, so the output stays packed and its
            // index does not tell which slice it is.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            outRects[n] = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            outUvs[n] = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            ++n;
        }
    return n;
}

namespace {
// Writes one quad's corners and texture coordinates in the order Quads promises.
void PutQuad(Rect r, Rect u, bool flipX, bool flipY, glm::vec2 pos[4], glm::vec2 uv[4]) {
    float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    // Negating mirrors about the pivot, at local zero: -1..3 becomes 1..-3. Texture coordinates
    // stay with their corners, so the image turns over, and a single flip also reverses the
    // winding.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    pos[0] = {x0, y0};
    pos[1] = {x0, y1};
    pos[2] = {x1, y1};
    pos[3] = {x1, y0};
    uv[0] = {u.x, u.y};
    uv[1] = {u.x, u.y + u.height};
    uv[2] = {u.x + u.width, u.y + u.height};
    uv[3] = {u.x + u.width, u.y};
}
}  // namespace

int SpriteRenderer::Quads(glm::vec2 pos[9][4], glm::vec2 uv[9][4]) const {
    Sprite* s = _sprite.Get();
    if (!s) return 0;
    Rect uvRect = s->UvRect();
    // A zero or negative setting falls back to 100, which also keeps the divisions below valid.
    float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    if (_drawMode != SpriteDrawMode::Sliced) {
        glm::vec2 size = s->PixelSize() / ppu;
        // A 200 by 100 pixel sprite at 100 pixels a unit with a centred pivot gives the rectangle
        // (-1, -0.5, 2, 1).
        PutQuad({-s->pivot.x * size.x, -s->pivot.y * size.y, size.x, size.y}, uvRect, _flipX, _flipY, pos[0], uv[0]);
        return 1;
    }
    Rect r{-s->pivot.x * _size.x, -s->pivot.y * _size.y, _size.x, _size.y};
    Texture* t = s->texture.Get();
    glm::vec2 texSize = t && t->width > 0 ? glm::vec2(t->width, t->height) : s->PixelSize();
    // One border is needed in two measures: 16 pixels on a 64 pixel wide texture is 0.25 here, and
    // at 100 pixels a unit 0.16 in the call below.
    glm::vec4 ub{s->border.x / texSize.x, s->border.y / texSize.y, s->border.z / texSize.x, s->border.w / texSize.y};
    Rect rects[9], uvs[9];
    int n = NineSlice(r, s->border / ppu, uvRect, ub, rects, uvs);
    for (int i = 0; i < n; ++i) PutQuad(rects[i], uvs[i], _flipX, _flipY, pos[i], uv[i]);
    return n;
}

}  // namespace engine
