/*
 * Resolves each code point to a face in the chain, then caches what that face reports. Metrics and
 * glyph images sit in separate maps under the same kind of packed key, so a glyph is measured and
 * rasterised at most once per size and outline. An empty chain is allowed and yields zero measures
 * and glyphs without a texture.
 */
#include "engine/platform/Font.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/GlyphAtlas.h"

namespace engine::platform {
namespace {

// Code points need 21 bits, sizes 16, and outlines in 64ths of a pixel the rest.
uint64_t Key(char32_t codepoint, int pixelSize, float outlinePx = 0) {
    // The outline is rounded to 64ths, so 1.5 px is stored as 96, and negative widths count as
    // none. 'A' (65) at 16 px without an outline gives 65 + 16 * 2^21 = 33554497.
    const auto outline = static_cast<uint64_t>(std::lround(std::max(outlinePx, 0.0f) * 64.0f));
    return static_cast<uint64_t>(codepoint & 0x1FFFFF) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 21) |
           ((outline & 0x7FFFFFF) << 37);
}

}  // namespace

Font::Font(GlyphAtlas& atlas, std::vector<std::shared_ptr<FontFace>> faces) : _atlas(atlas), _faces(std::move(faces)) {
    // With null entries dropped here, the other methods can dereference each face unchecked.
    std::erase(_faces, nullptr);
}

bool Font::HasGlyph(char32_t codepoint) const {
    for (const auto& face : _faces)
        if (face->HasGlyph(codepoint)) return true;
    return false;
}

size_t Font::FaceFor(char32_t codepoint) const {
    for (size_t i = 0; i < _faces.size(); ++i)
        if (_faces[i]->HasGlyph(codepoint)) return i;
    // Zero is also the answer for an empty chain, so callers check for that before indexing.
    return 0;
}

GlyphMetrics Font::Metrics(char32_t codepoint, int pixelSize) {
    if (_faces.empty()) return {};
    const uint64_t key = Key(codepoint, pixelSize);
    auto it = _metrics.find(key);
    if (it == _metrics.end())
        it = _metrics.emplace(key, _faces[FaceFor(codepoint)]->Metrics(codepoint, pixelSize)).first;
    return it->second;
}

LineMetrics Font::Line(int pixelSize) {
    if (_faces.empty()) return {};
    return _faces.front()->Line(pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    const size_t face = FaceFor(left);
    if (_faces.empty() || face != FaceFor(right)) return 0;
    return _faces[face]->Kerning(left, right, pixelSize);
}

const GlyphImage& Font::Glyph(char32_t codepoint, int pixelSize, float outlinePx) {
    const uint64_t key = Key(codepoint, pixelSize, outlinePx);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;

    GlyphImage image;
    if (!_faces.empty()) {
        FontFace& face = *_faces[FaceFor(codepoint)];
        // The advance comes from the plain glyph, so an outline does not change the spacing.
        image.advance = Metrics(codepoint, pixelSize).advance;
        const GlyphBitmap bitmap = face.Rasterise(codepoint, pixelSize, outlinePx);
        // Without a region the image keeps just its advance, and that result is cached too, so the
        // glyph is not tried again.
        if (auto region = _atlas.Add(bitmap.width, bitmap.height, bitmap.coverage.data())) {
            image.texture = region->texture;
            image.u0 = region->u0;
            image.v0 = region->v0;
            image.u1 = region->u1;
            image.v1 = region->v1;
            image.width = bitmap.width;
            image.height = bitmap.height;
            image.offsetX = bitmap.left;
            // Flips the axis: a top 12 pixels above the baseline becomes an offset of -12.
            image.offsetY = -bitmap.top;
        }
    }
    // References to unordered_map elements survive later insertions, so a returned glyph stays
    // valid as the cache grows.
    return _glyphs.emplace(key, image).first->second;
}

}  // namespace engine::platform
