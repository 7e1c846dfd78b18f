/*
 * Turns a sprite, a colour and a fill setting into quads or triangles for the interface mesh.
 * BuildMesh picks the texture and uv rectangle, then draws by type, handing filled and tiled
 * images to their own builders; a type that lacks what it needs falls through to one plain quad.
 * NativeSize supplies the aspect ratio and the tile size to the other methods. Setters mark the
 * vertices dirty only when a value really changes, so repeated calls with the same value cost no
 * rebuild.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace engine {

void DescribeEnum(EnumFields<ImageType>& e) {
    e("Simple", ImageType::Simple)("Sliced", ImageType::Sliced)("Filled", ImageType::Filled)("Tiled", ImageType::Tiled);
}
void DescribeEnum(EnumFields<FillMethod>& e) {
    e("Horizontal", FillMethod::Horizontal)("Vertical", FillMethod::Vertical)("Radial360", FillMethod::Radial360);
}

void Image::Describe(Fields<Image>& f) {
    f.Base<Graphic>().Name("Image");
    f.Add("sprite", &Image::_sprite);
    f.Add("type", &Image::_type);
    f.Add("fillMethod", &Image::_fillMethod);
    f.Add("fillAmount", &Image::_fillAmount);
    f.Add("fillOrigin", &Image::_fillOrigin);
    f.Add("fillClockwise", &Image::_fillClockwise);
    f.Add("preserveAspect", &Image::_preserveAspect);
    f.Add("envelopeAspect", &Image::_envelopeAspect);
}

void Image::SetSprite(Sprite* sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    SetVerticesDirty();
}
void Image::SetType(ImageType type) {
    if (type == _type) return;
    _type = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    if (method == _fillMethod) return;
    _fillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}
// Stored unclamped: the bars treat only 1 as the far side, and the radial fill clamps to 0..3 when
// it builds.
void Image::SetFillOrigin(int origin) {
    if (origin == _fillOrigin) return;
    _fillOrigin = origin;
    SetVerticesDirty();
}

// A pixelsPerUnit of zero or less counts as 100. A sprite 200 pixels wide at 50 pixels a unit
// gives 200 * (100 / 50) = 400 canvas units.
glm::vec2 Image::NativeSize() const {
    Sprite* s = _sprite.Get();
    if (!s) return {0, 0};
    float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    return s->PixelSize() * (100.f / ppu);
}

void Image::SetEnvelopeAspect(bool on) {
    if (on == _envelopeAspect) return;
    _envelopeAspect = on;
    SetVerticesDirty();
}

// Crops the uv rectangle rather than the drawn one. A square picture in a 2:1 box keeps half its
// uv height, starting a quarter of the way up. Without a usable size the uv comes back whole,
// which also avoids dividing by zero.
Rect Image::EnvelopeUv(Rect r, Rect uv) const {
    glm::vec2 native = NativeSize();
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return uv;
    float picture = native.x / native.y, box = r.width / r.height;
    if (box > picture) {  // wider than the picture: keep the middle band of its height
        float h = uv.height * picture / box;
        return {uv.x, uv.y + (uv.height - h) * 0.5f, uv.width, h};
    }
    float w = uv.width * box / picture;  // narrower: keep the middle of its width
    return {uv.x + (uv.width - w) * 0.5f, uv.y, w, uv.height};
}

// Shrinks the rectangle to the sprite's aspect and centres it: a square sprite in 200 x 100 gets
// 100 x 100, moved 50 to the right. Nothing is cropped here, unlike EnvelopeUv.
Rect Image::DrawRect(Rect r) const {
    glm::vec2 native = NativeSize();
    if (!_preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = native.x / native.y;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::BuildMesh(MeshBuilder& mesh) {
    Rect r = GetTransform()->LocalRect();
    Sprite* s = _sprite.Get();
    mesh.SetTexture(s ? s->TextureId() : platform::TextureId{});
    Rect uv = s ? s->UvRect() : Rect{0, 0, 1, 1};
    switch (_type) {
        case ImageType::Sliced: {
            // Without a border there is nothing to slice, so the plain quad at the end is drawn.
            if (!s || !s->HasBorder()) break;
            float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
            Texture* t = s->texture.Get();
            glm::vec2 tex = t && t->width > 0 ? glm::vec2(t->width, t->height) : s->PixelSize();
            // The border is needed in two measures: as fractions of the whole texture for the uvs,
            // and in canvas units for the rectangles. At 50 pixels a unit, a 10 pixel border is
            // drawn 20 units thick.
            glm::vec4 ub{s->border.x / tex.x, s->border.y / tex.y, s->border.z / tex.x, s->border.w / tex.y};
            Rect rects[9], uvs[9];
            int n = NineSlice(r, s->border * (100.f / ppu), uv, ub, rects, uvs);
            for (int i = 0; i < n; ++i) mesh.Quad(rects[i], uvs[i], _color);
            return;
        }
        case ImageType::Filled:
            BuildFilled(mesh, DrawRect(r), uv);
            return;
        case ImageType::Tiled:
            if (s) {
                BuildTiled(mesh, r, uv);
                return;
            }
            break;
        case ImageType::Simple:
            // Enveloping wins over preserveAspect, because this returns before DrawRect is
            // reached.
            if (_envelopeAspect && s) {
                mesh.Quad(r, EnvelopeUv(r, uv), _color);
                return;
            }
            break;
    }
    mesh.Quad(DrawRect(r), uv, _color);
}

void Image::BuildFilled(MeshBuilder& mesh, Rect r, Rect uv) {
    float a = _fillAmount;
    if (a <= 0) return;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        bool across = _fillMethod == FillMethod::Horizontal;
        bool fromFar = _fillOrigin == 1;  // from the right, or from the top
        Rect pr = r, pu = uv;
        // Rectangle and uv are cut by the same share, so the picture is uncovered rather than
        // squeezed. At 0.25, a bar 200 wide draws 50, starting at 150 when it fills from the
        // right.
        if (across) {
            pr.width *= a, pu.width *= a;
            if (fromFar) pr.x = r.x + r.width - pr.width, pu.x = uv.x + uv.width - pu.width;
        } else {
            pr.height *= a, pu.height *= a;
            if (fromFar) pr.y = r.y + r.height - pr.height, pu.y = uv.y + uv.height - pu.height;
        }
        mesh.Quad(pr, pu, _color);
        return;
    }
    // A clock sweep: a fan from the centre, cut at the rectangle's corners
    // so that every edge stays straight.
    const float kPi = 3.14159265358979f;
    glm::vec2 c = r.Center();
    // Start angles for bottom, right, top and left, with y pointing up; a clockwise sweep
    // therefore runs through falling angles.
    float start = std::array<float, 4>{-kPi / 2, 0, kPi / 2, kPi}[size_t(std::clamp(_fillOrigin, 0, 3))];
    float dir = _fillClockwise ? -1.f : 1.f;
    float sweep = a * 2 * kPi;
    // Finds where a ray from the centre leaves the rectangle: the nearer of the side and the top
    // or bottom edge. The huge fallback takes an axis out of the choice when the ray runs parallel
    // to its edges.
    auto boundary = [&](float ang) {
        glm::vec2 d{std::cos(ang), std::sin(ang)};
        float hx = r.width * 0.5f, hy = r.height * 0.5f;
        float tx = std::abs(d.x) > 1e-6f ? hx / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? hy / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    std::vector<float> steps{0};
    const glm::vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (auto& k : corners) {
        float ang = std::atan2(k.y - c.y, k.x - c.x);
        // Angle from the start to the corner, in the sweep's direction. fmod keeps the sign of its
        // argument, so 4 pi is added to make it positive. For a square filled halfway clockwise
        // from the top, the right-hand corners lie at pi/4 and 3 pi/4, inside the sweep of pi,
        // which gives three triangles.
        float off = std::fmod((ang - start) * dir + 4 * kPi, 2 * kPi);
        if (off > 0 && off < sweep) steps.push_back(off);
    }
    steps.push_back(sweep);
    // Corners are listed in a fixed order whatever the start and direction, so the offsets must be
    // sorted before neighbours are joined into triangles.
    std::sort(steps.begin(), steps.end());
    // Maps a point to its place in the uv rectangle and writes v as 1 - v. A rectangle without
    // width or height uses the uv's near edge instead of dividing by zero.
    auto toVertex = [&](glm::vec2 p) {
        float u = uv.x + (r.width > 0 ? (p.x - r.x) / r.width : 0) * uv.width;
        float v = uv.y + (r.height > 0 ? (p.y - r.y) / r.height : 0) * uv.height;
        platform::Vertex out{p.x, p.y, u, 1 - v, {}};
        auto byte = [](float x) { return uint8_t(std::clamp(x, 0.f, 1.f) * 255.f + 0.5f); };
        out.color = {byte(_color.r), byte(_color.g), byte(_color.b), byte(_color.a)};
        return out;
    };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i + 1] - steps[i] <= 0) continue;
        platform::Vertex tri[3] = {toVertex(c), toVertex(boundary(start + dir * steps[i])),
                                   toVertex(boundary(start + dir * steps[i + 1]))};
        mesh.Triangle(tri);
    }
}

// Draws one quad per tile from the lower left, since the uv rectangle may cover just part of a
// texture. The last column and row are cut along with their uvs: 250 across with 100 wide tiles
// gives 100, 100 and 50, the last showing half the picture.
void Image::BuildTiled(MeshBuilder& mesh, Rect r, Rect uv) {
    glm::vec2 tile = NativeSize();
    if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) return;
    // Far too many tiles means a mistake in content; draw it stretched instead.
    if ((r.width / tile.x) * (r.height / tile.y) > 10000) {
        mesh.Quad(r, uv, _color);
        return;
    }
    for (float y = r.y; y < r.y + r.height; y += tile.y) {
        float h = std::min(tile.y, r.y + r.height - y);
        for (float x = r.x; x < r.x + r.width; x += tile.x) {
            float w = std::min(tile.x, r.x + r.width - x);
            mesh.Quad({x, y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, _color);
        }
    }
}

}  // namespace engine
