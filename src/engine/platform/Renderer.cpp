#include "engine/platform/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/RendererImpl.h"

namespace engine::platform {
namespace {

// Batches hand our vertices to the back end as they are, so the layout of a
// colour must match the back end's.
static_assert(sizeof(Rgba) == sizeof(SDL_Color));
static_assert(offsetof(Vertex, color) % alignof(SDL_Color) == 0);

constexpr uint32_t kIndexBits = 16;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Whether the triangles from `i` are a quad's pair (0 1 2, 0 2 3).
bool IsQuadAt(std::span<const uint32_t> indices, size_t i, size_t whole) {
    const uint32_t p = indices[i];
    return i + 6 <= whole && indices[i + 1] == p + 1 && indices[i + 2] == p + 2 && indices[i + 3] == p &&
           indices[i + 4] == p + 2 && indices[i + 5] == p + 3;
}

// The software rasteriser blends between texels only when it copies a
// rectangle whole: the triangles a picture is cut into at a mask's edge come
// out in blocks of the nearest texel, and its own clipping of a stretched
// copy rounds the part it takes to whole texels, shifting the picture. A
// rectangle that crosses the clip is therefore stretched whole, a texel to
// spare round the part that shows, into a scratch picture, and the part
// inside the clip is copied from there unstretched. False when the quad is
// not an upright rectangle of one colour, or is too large to stretch so;
// true when it is drawn (or nothing of it shows).
bool DrawCutRectangle(SDL_Renderer* sdl, SDL_Texture* texture, const Vertex* q, const PixelRect& clip,
                      SDL_BlendMode blend) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int k = 1; k < 4; ++k) {
        x0 = std::min(x0, q[k].x), x1 = std::max(x1, q[k].x);
        y0 = std::min(y0, q[k].y), y1 = std::max(y1, q[k].y);
    }
    if (x1 - x0 < 1 || y1 - y0 < 1) return false;
    // Each corner on a corner of the box, u following x alone, v y alone.
    float uLeft = NAN, uRight = NAN, vTop = NAN, vBottom = NAN;
    auto same = [](float& slot, float value) {
        if (std::isnan(slot)) slot = value;
        return std::abs(slot - value) < 1e-6f;
    };
    // A turn by half a circle leaves a trace of a slant in the corners.
    auto at = [](float v, float edge) { return std::abs(v - edge) < 0.01f; };
    for (int k = 0; k < 4; ++k) {
        const Vertex& c = q[k];
        const bool left = at(c.x, x0), top = at(c.y, y0);
        if ((!left && !at(c.x, x1)) || (!top && !at(c.y, y1))) return false;
        if (!same(left ? uLeft : uRight, c.u) || !same(top ? vTop : vBottom, c.v)) return false;
        if (std::memcmp(&c.color, &q[0].color, sizeof(Rgba)) != 0) return false;
    }
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    // Texels a pixel, negative where the picture is mirrored.
    const float ku = (uRight - uLeft) * float(tw) / (x1 - x0), kv = (vBottom - vTop) * float(th) / (y1 - y0);
    if (ku == 0 || kv == 0) return false;

    const int ix0 = std::max(int(std::lround(x0)), clip.x), ix1 = std::min(int(std::lround(x1)), clip.x + clip.width);
    const int iy0 = std::max(int(std::lround(y0)), clip.y), iy1 = std::min(int(std::lround(y1)), clip.y + clip.height);
    if (ix1 <= ix0 || iy1 <= iy0) return true;

    // The texels under the part that shows, one to spare either side, kept
    // within the picture's own, and where they land on the screen.
    auto texels = [](float from, float k, float start, int p0, int p1, float tLow, float tHigh, int& s0, int& s1) {
        float a = from + float(p0 - start) * k, b = from + float(p1 - start) * k;
        if (a > b) std::swap(a, b);
        s0 = std::max(int(std::floor(a)) - 1, int(std::lround(tLow)));
        s1 = std::min(int(std::ceil(b)) + 1, int(std::lround(tHigh)));
    };
    int s0, s1, t0, t1;
    texels(uLeft * float(tw), ku, x0, ix0, ix1, std::min(uLeft, uRight) * float(tw),
           std::max(uLeft, uRight) * float(tw), s0, s1);
    texels(vTop * float(th), kv, y0, iy0, iy1, std::min(vTop, vBottom) * float(th), std::max(vTop, vBottom) * float(th),
           t0, t1);
    if (s1 <= s0 || t1 <= t0) return false;
    auto pixels = [](float from, float k, float start, int t0, int t1, int& at, int& size) {
        float a = start + (float(t0) - from) / k, b = start + (float(t1) - from) / k;
        if (a > b) std::swap(a, b);
        at = int(std::lround(a));
        size = int(std::lround(b)) - at;
    };
    int ex, ey, w, h;
    pixels(uLeft * float(tw), ku, x0, s0, s1, ex, w);
    pixels(vTop * float(th), kv, y0, t0, t1, ey, h);
    if (w <= 0 || h <= 0 || int64_t(w) * h > int64_t(4096) * 4096) return false;

    SDL_Texture* scratch = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch) return false;
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_BlendMode was = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &was);
    SDL_RenderFlush(sdl);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl, scratch);
    const SDL_Rect from{s0, t0, s1 - s0, t1 - t0}, whole{0, 0, w, h};
    SDL_RenderCopy(sdl, texture, &from, &whole);
    SDL_RenderFlush(sdl);
    SDL_SetTextureBlendMode(texture, was);
    SDL_SetRenderTarget(sdl, target);

    // The scratch picture stands upright; a mirrored one is turned over as
    // it is copied.
    SDL_Rect part{ix0 - ex, iy0 - ey, ix1 - ix0, iy1 - iy0};
    if (ku < 0) part.x = w - (ix1 - ex);
    if (kv < 0) part.y = h - (iy1 - ey);
    const SDL_Rect onto{ix0, iy0, ix1 - ix0, iy1 - iy0};
    SDL_SetTextureScaleMode(scratch, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(scratch, blend);
    SDL_SetTextureColorMod(scratch, q[0].color.r, q[0].color.g, q[0].color.b);
    SDL_SetTextureAlphaMod(scratch, q[0].color.a);
    const int flip = (ku < 0 ? SDL_FLIP_HORIZONTAL : 0) | (kv < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyEx(sdl, scratch, &part, &onto, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopy(sdl, scratch, &part, &onto);
    SDL_RenderFlush(sdl);
    SDL_DestroyTexture(scratch);
    return true;
}

}  // namespace

Renderer::Impl::~Impl() {
    if (white) SDL_DestroyTexture(white);
    for (Slot& slot : slots)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
}

SDL_Texture* Renderer::Impl::Resolve(TextureId id) const {
    const uint32_t index = (id.value & kIndexMask);
    if (index == 0 || index > slots.size()) return nullptr;
    const Slot& slot = slots[index - 1];
    if (slot.generation != (id.value >> kIndexBits)) return nullptr;
    return slot.texture;
}

TextureId Renderer::Impl::Adopt(SDL_Texture* texture, PixelSize size) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slots.size() >= kIndexMask) {
            log::Error("render", "too many textures");
            SDL_DestroyTexture(texture);
            return {};
        }
        slots.emplace_back();
        index = static_cast<uint32_t>(slots.size());
    }
    Slot& slot = slots[index - 1];
    slot.texture = texture;
    slot.size = size;
    return TextureId{(static_cast<uint32_t>(slot.generation) << kIndexBits) | index};
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Renderer::~Renderer() = default;

TextureId Renderer::CreateTexture(int width, int height, const uint8_t* rgba, bool linear) {
    if (width <= 0 || height <= 0) {
        log::Error("render", "texture size {}x{} is empty", width, height);
        return {};
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_impl->sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        log::Error("render", "cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (rgba) {
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    } else {
        std::vector<uint8_t> clear(static_cast<size_t>(width) * height * 4, 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
    }
    return _impl->Adopt(texture, {width, height});
}

TextureId Renderer::LoadTexture(const std::string& path, std::string& error, bool linear) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = fmt::format("cannot read image {}: {}", path, IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = fmt::format("cannot convert image {}: {}", path, SDL_GetError());
        return {};
    }
    // Rows of the converted surface may be padded; copy them tight.
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                   static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    TextureId id = CreateTexture(w, h, pixels.data(), linear);
    if (!id) error = fmt::format("cannot create a texture for {}", path);
    return id;
}

void Renderer::UpdateTexture(TextureId texture, PixelRect rect, const uint8_t* rgba) {
    SDL_Texture* t = _impl->Resolve(texture);
    if (!t || !rgba || rect.width <= 0 || rect.height <= 0) return;
    // Pixels already queued from this texture must be drawn as they were.
    if (_impl->batchTexture == texture) Flush();
    const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
    if (SDL_UpdateTexture(t, &r, rgba, rect.width * 4) != 0)
        log::Error("render", "cannot update a texture: {}", SDL_GetError());
}

void Renderer::DestroyTexture(TextureId texture) {
    if (!_impl->Resolve(texture)) return;
    if (_impl->batchTexture == texture) Flush();
    const uint32_t index = texture.value & kIndexMask;
    Impl::Slot& slot = _impl->slots[index - 1];
    SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
    slot.size = {};
    if (++slot.generation == 0) slot.generation = 1;
    _impl->freeSlots.push_back(index);
}

bool Renderer::IsAlive(TextureId texture) const { return _impl->Resolve(texture) != nullptr; }

PixelSize Renderer::TextureSize(TextureId texture) const {
    if (!_impl->Resolve(texture)) return {};
    return _impl->slots[(texture.value & kIndexMask) - 1].size;
}

void Renderer::SetClip(std::optional<PixelRect> clip) { _impl->clip = clip; }
void Renderer::SetBlend(BlendMode mode) { _impl->blend = mode; }

void Renderer::Clear(Rgba color) {
    Flush();
    SDL_SetRenderDrawColor(_impl->sdl, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_impl->sdl);
}

void Renderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    Impl& s = *_impl;
    if (indices.size() < 3 || vertices.empty()) return;
    if (texture && !s.Resolve(texture)) return;
    // An index past the vertices would make the back end read beyond them;
    // drop the draw rather than trust it.
    const size_t whole = indices.size() - indices.size() % 3;
    const uint32_t highest = *std::max_element(indices.begin(), indices.begin() + std::ptrdiff_t(whole));
    if (highest >= vertices.size()) {
        log::Error("render", "triangle index {} is past {} vertices", highest, vertices.size());
        return;
    }
    if (!s.indices.empty() && (s.batchTexture != texture || s.batchBlend != s.blend)) Flush();
    if (s.indices.empty()) {
        s.batchTexture = texture;
        s.batchBlend = s.blend;
    }

    auto base = static_cast<uint32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), vertices.begin(), vertices.end());
    if (!texture) {
        // Plain colour is drawn from a white texel (see Flush); keep the
        // coordinates on it.
        for (size_t i = base; i < s.vertices.size(); ++i) {
            Vertex& v = s.vertices[i];
            v.u = std::clamp(v.u, 0.0f, 1.0f);
            v.v = std::clamp(v.v, 0.0f, 1.0f);
        }
    }
    // Mirrored drawing (a negative scale on one axis) turns a quad round the
    // other way. The software rasteriser copies a pair of triangles that
    // make an upright rectangle as one block, and reads a pair wound the
    // other way as the wrong rectangle: a piece of the picture stretched
    // over the whole. Such a quad's corners are put back in the order
    // upright drawing gives them (clockwise down the screen, from the upper
    // left); each corner keeps its own texel, so the picture stays the same.
    for (size_t i = 0; i < whole; i += 3) {
        const uint32_t p = indices[i];
        if (i + 6 > whole || indices[i + 1] != p + 1 || indices[i + 2] != p + 2 || indices[i + 3] != p ||
            indices[i + 4] != p + 2 || indices[i + 5] != p + 3)
            continue;  // not a quad's pair of triangles
        i += 3;
        Vertex* q = s.vertices.data() + base + p;
        if ((q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[1].y - q[0].y) * (q[2].x - q[0].x) >= 0) continue;
        std::swap(q[1], q[3]);
        int first = 0;
        for (int k = 1; k < 4; ++k)
            if (q[k].x + q[k].y < q[first].x + q[first].y) first = k;
        std::rotate(q, q + first, q + 4);
    }
    if (!s.clip) {
        const size_t first = s.indices.size();
        s.indices.resize(first + whole);
        uint32_t* out = s.indices.data() + first;
        for (size_t i = 0; i < whole; ++i) out[i] = base + indices[i];
        return;
    }
    SDL_Texture* sdlTexture = texture ? s.Resolve(texture) : nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_RendererInfo info{};
    const bool stretchCuts = sdlTexture && SDL_GetTextureScaleMode(sdlTexture, &scale) == 0 &&
                             scale != SDL_ScaleModeNearest && SDL_GetRendererInfo(s.sdl, &info) == 0 &&
                             (info.flags & SDL_RENDERER_SOFTWARE);
    const float cx0 = float(s.clip->x), cy0 = float(s.clip->y);
    const float cx1 = cx0 + float(s.clip->width), cy1 = cy0 + float(s.clip->height);
    std::vector<Vertex> own;
    for (size_t i = 0; i < whole; i += 3) {
        if (stretchCuts && IsQuadAt(indices, i, whole)) {
            Vertex q[4];
            std::copy_n(s.vertices.data() + base + indices[i], 4, q);
            float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
            for (Vertex& c : q) {
                if (s.snapToPixels) c.x = std::round(c.x), c.y = std::round(c.y);
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
            }
            const bool crosses =
                (x0 < cx0 || x1 > cx1 || y0 < cy0 || y1 > cy1) && x1 > cx0 && x0 < cx1 && y1 > cy0 && y0 < cy1;
            if (crosses) {
                // What the batch holds so far is drawn first, beneath it;
                // the rest of this draw's vertices are gathered again.
                own.assign(s.vertices.begin() + std::ptrdiff_t(base), s.vertices.end());
                Flush();
                s.vertices = own;
                base = 0;
                if (DrawCutRectangle(s.sdl, sdlTexture, q, *s.clip, ToSdl(s.blend))) {
                    i += 3;
                    continue;
                }
            }
        }
        s.ClipTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
    }
}

// Clipping happens here rather than in the back end: the software
// rasteriser drops a triangle that crosses the clip edge instead of cutting
// it, and clipped triangles can then share a batch with unclipped ones.
void Renderer::Impl::ClipTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const float x0 = static_cast<float>(clip->x), y0 = static_cast<float>(clip->y);
    const float x1 = x0 + static_cast<float>(clip->width), y1 = y0 + static_cast<float>(clip->height);
    const Vertex& va = vertices[a];
    const Vertex& vb = vertices[b];
    const Vertex& vc = vertices[c];
    auto inside = [&](const Vertex& v) { return v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1; };
    if (inside(va) && inside(vb) && inside(vc)) {
        indices.insert(indices.end(), {a, b, c});
        return;
    }
    const float minX = std::min({va.x, vb.x, vc.x}), maxX = std::max({va.x, vb.x, vc.x});
    const float minY = std::min({va.y, vb.y, vc.y}), maxY = std::max({va.y, vb.y, vc.y});
    if (maxX <= x0 || minX >= x1 || maxY <= y0 || minY >= y1) return;

    // Cut the polygon by each edge of the rectangle in turn.
    clipIn.assign({va, vb, vc});
    auto cut = [&](auto distance) {
        clipOut.clear();
        for (size_t i = 0; i < clipIn.size(); ++i) {
            const Vertex& p = clipIn[i];
            const Vertex& q = clipIn[(i + 1) % clipIn.size()];
            const float dp = distance(p), dq = distance(q);
            if (dp >= 0) clipOut.push_back(p);
            if ((dp >= 0) != (dq >= 0)) clipOut.push_back(Lerp(p, q, dp / (dp - dq)));
        }
        clipIn.swap(clipOut);
    };
    cut([&](const Vertex& v) { return v.x - x0; });
    cut([&](const Vertex& v) { return x1 - v.x; });
    cut([&](const Vertex& v) { return v.y - y0; });
    cut([&](const Vertex& v) { return y1 - v.y; });
    if (clipIn.size() < 3) return;

    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), clipIn.begin(), clipIn.end());
    for (uint32_t i = 1; i + 1 < clipIn.size(); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
}

Vertex Renderer::Impl::Lerp(const Vertex& p, const Vertex& q, float t) {
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    return Vertex{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t,
                  Rgba{mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b),
                       mix(p.color.a, q.color.a)}};
}

void Renderer::Flush() {
    Impl& s = *_impl;
    if (s.indices.empty()) {
        s.vertices.clear();
        return;
    }
    if (s.snapToPixels)
        for (Vertex& vert : s.vertices) {
            vert.x = std::round(vert.x);
            vert.y = std::round(vert.y);
        }
    const Vertex* v = s.vertices.data();
    const int stride = static_cast<int>(sizeof(Vertex));
    SDL_Texture* texture = s.Resolve(s.batchTexture);
    if (!texture) {
        if (!s.white) {
            s.white = SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            const uint8_t texel[] = {255, 255, 255, 255};
            if (s.white) SDL_UpdateTexture(s.white, nullptr, texel, 4);
        }
        texture = s.white;
    }
    if (texture) {
        // The back end may read a texture's blend mode only when it runs its
        // queued commands, so commands queued under the old mode go first.
        SDL_BlendMode current;
        SDL_GetTextureBlendMode(texture, &current);
        if (current != ToSdl(s.batchBlend)) {
            SDL_RenderFlush(s.sdl);
            SDL_SetTextureBlendMode(texture, ToSdl(s.batchBlend));
        }
    }

    const int result = SDL_RenderGeometryRaw(
        s.sdl, texture, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->u, stride,
        static_cast<int>(s.vertices.size()), s.indices.data(), static_cast<int>(s.indices.size()), sizeof(uint32_t));
    if (result != 0 && !s.reportedFailure) {
        s.reportedFailure = true;
        log::Error("render", "drawing triangles failed: {}", SDL_GetError());
    }
    ++_stats.batches;
    _stats.triangles += static_cast<int>(s.indices.size() / 3);
    s.vertices.clear();
    s.indices.clear();
}

}  // namespace engine::platform
