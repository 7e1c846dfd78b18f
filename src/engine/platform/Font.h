#pragma once
// A fallback chain of faces that text is measured and drawn with: each code
// point comes from the first face that has it (the first face's placeholder
// when none does). Glyph images are rasterised once per size and outline
// into the shared atlas and kept; a Font lives no longer than its atlas.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/DrawTypes.h"
#include "engine/platform/FontFace.h"

namespace engine::platform {

class GlyphAtlas;

/// A glyph ready to draw. Its image's top-left sits at the pen position plus
/// (offsetX, offsetY), y downward; an empty glyph (a space) has no texture.
struct GlyphImage {
    TextureId texture;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    float advance = 0;
};

class Font {
public:
    Font(GlyphAtlas& atlas, std::vector<std::shared_ptr<FontFace>> faces);

    bool HasGlyph(char32_t codepoint) const;
    /// The position in the chain of the face that draws the code point.
    size_t FaceFor(char32_t codepoint) const;
    const std::vector<std::shared_ptr<FontFace>>& Faces() const { return _faces; }

    GlyphMetrics Metrics(char32_t codepoint, int pixelSize);
    /// The first face's line measures.
    LineMetrics Line(int pixelSize);
    /// Kerning applies only between two glyphs of the same face.
    float Kerning(char32_t left, char32_t right, int pixelSize);
    /// The glyph's image, rasterised on first use. With an outline width it
    /// is the glyph's grown border, to draw beneath the plain one.
    const GlyphImage& Glyph(char32_t codepoint, int pixelSize, float outlinePx = 0);

private:
    GlyphAtlas& _atlas;
    std::vector<std::shared_ptr<FontFace>> _faces;
    std::unordered_map<uint64_t, GlyphMetrics> _metrics;
    std::unordered_map<uint64_t, GlyphImage> _glyphs;
};

}  // namespace engine::platform
