#pragma once
// One font file, opened for measuring and rasterising glyphs at any pixel
// size. Faces are shared (a face often sits in several fallback chains) and
// live as long as their last holder. Rasterising gives coverage bitmaps;
// putting them into textures is the atlas's job.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

/// Pixel measures of one glyph at one size. Bearings run from the pen
/// position on the baseline to the glyph's top-left, y upward.
struct GlyphMetrics {
    float advance = 0;
    float bearingX = 0;
    float bearingY = 0;
    float width = 0;
    float height = 0;
};

/// Pixel measures of a line of text at one size; the descender is negative.
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

/// Coverage, one byte a pixel, rows top first. `left` and `top` place its
/// top-left corner relative to the pen (top upward from the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    /// Null with `error` set if the file is missing or not a font.
    static std::shared_ptr<FontFace> Load(const std::string& path, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return _path; }
    bool HasGlyph(char32_t codepoint) const;
    /// Measures of the face's own glyph; a missing code point measures its
    /// placeholder glyph.
    GlyphMetrics Metrics(char32_t codepoint, int pixelSize);
    LineMetrics Line(int pixelSize);
    /// The extra advance between two glyphs of this face (zero if it has no
    /// kerning table).
    float Kerning(char32_t left, char32_t right, int pixelSize);
    /// The glyph's coverage; with an outline width, the glyph grown outward
    /// by that many pixels (drawn under the plain glyph as its border).
    GlyphBitmap Rasterise(char32_t codepoint, int pixelSize, float outlinePx = 0);

private:
    struct State;
    FontFace(std::string path, std::unique_ptr<State> state);
    bool SetSize(int pixelSize);

    std::string _path;
    std::unique_ptr<State> _state;
};

}  // namespace engine::platform
