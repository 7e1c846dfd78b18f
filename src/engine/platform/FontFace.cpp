/*
 * Wraps a FreeType face so that callers deal only in code points and pixel sizes. Measuring and
 * rasterising share one pattern: set the size, look up the glyph index, load the glyph into the
 * face's single slot, then copy the result out before the next load overwrites it. A step that
 * fails returns the zeroed result rather than an error. Since the current size and the slot are
 * shared state, calls on one face must not overlap between threads.
 */
#include "engine/platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

// One FreeType instance serves every face; it goes when the last face does.
std::shared_ptr<FT_LibraryRec_> SharedLibrary(std::string& error) {
    // A weak pointer lets the library close with its last face; a later load then starts a new
    // one.
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        error = "cannot start the font rasteriser";
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = library;
    return library;
}

// FreeType gives these measures in 64ths of a pixel, so 416 becomes 6.5.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

// Copies a grey bitmap, whatever its row order, into a tight buffer.
void CopyBitmap(const FT_Bitmap& bitmap, GlyphBitmap& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    // The buffer is zeroed at full size first, so a bitmap that is not grey comes out blank with
    // its dimensions kept.
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) return;
    // Stored rows can be padded beyond the width, so they are copied one at a time, stepping by
    // the absolute pitch.
    const int pitch = std::abs(bitmap.pitch);
    for (int y = 0; y < out.height; ++y) {
        // A negative pitch means the bottom row is stored first: with 10 rows, output row 0 reads
        // stored row 9.
        const int row = bitmap.pitch >= 0 ? y : out.height - 1 - y;
        std::memcpy(out.coverage.data() + static_cast<size_t>(y) * out.width,
                    bitmap.buffer + static_cast<size_t>(row) * pitch, static_cast<size_t>(out.width));
    }
}

}  // namespace

// Holds one face's FreeType handles. The destructor body runs before the members are destroyed, so
// the stroker and the face are released while the library they came from is still alive.
struct FontFace::State {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The size last set on the face; 0 until the first one succeeds.
    int pixelSize = 0;

    ~State() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

FontFace::FontFace(std::string path, std::unique_ptr<State> state) : _path(std::move(path)), _state(std::move(state)) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error) {
    auto state = std::make_unique<State>();
    state->library = SharedLibrary(error);
    if (!state->library) return nullptr;
    const FT_Error failed = FT_New_Face(state->library.get(), path.c_str(), 0, &state->face);
    if (failed) {
        // Keeps State's destructor from releasing a face that was never opened.
        state->face = nullptr;
        error = fmt::format("cannot open font {}: {}", path,
                            failed == FT_Err_Cannot_Open_Resource ? "no such file" : "not a font file");
        return nullptr;
    }
    // Every lookup passes a Unicode code point, so the matching character map is selected once
    // here.
    FT_Select_Charmap(state->face, FT_ENCODING_UNICODE);
    return std::shared_ptr<FontFace>(new FontFace(path, std::move(state)));
}

// The face holds one size at a time, so each measuring or drawing method calls this first.
// Repeating the current size costs nothing, and the record changes only once FreeType has accepted
// the new one.
bool FontFace::SetSize(int pixelSize) {
    if (pixelSize <= 0) return false;
    if (_state->pixelSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(_state->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    _state->pixelSize = pixelSize;
    return true;
}

bool FontFace::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(_state->face, codepoint) != 0; }

GlyphMetrics FontFace::Metrics(char32_t codepoint, int pixelSize) {
    GlyphMetrics m;
    if (!SetSize(pixelSize)) return m;
    // A code point the font lacks gives index 0, which is the placeholder glyph, so loading
    // carries on as usual.
    const FT_UInt index = FT_Get_Char_Index(_state->face, codepoint);
    if (FT_Load_Glyph(_state->face, index, FT_LOAD_DEFAULT) != 0) return m;
    const FT_Glyph_Metrics& g = _state->face->glyph->metrics;
    m.advance = FromFixed(_state->face->glyph->advance.x);
    m.bearingX = FromFixed(g.horiBearingX);
    m.bearingY = FromFixed(g.horiBearingY);
    m.width = FromFixed(g.width);
    m.height = FromFixed(g.height);
    return m;
}

LineMetrics FontFace::Line(int pixelSize) {
    LineMetrics m;
    if (!SetSize(pixelSize)) return m;
    const FT_Size_Metrics& s = _state->face->size->metrics;
    m.ascender = FromFixed(s.ascender);
    m.descender = FromFixed(s.descender);
    m.lineHeight = FromFixed(s.height);
    return m;
}

float FontFace::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(_state->face) || !SetSize(pixelSize)) return 0;
    // Starts at zero, so a failed lookup adds no kerning.
    FT_Vector delta{};
    FT_Get_Kerning(_state->face, FT_Get_Char_Index(_state->face, left), FT_Get_Char_Index(_state->face, right),
                   FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

GlyphBitmap FontFace::Rasterise(char32_t codepoint, int pixelSize, float outlinePx) {
    GlyphBitmap out;
    if (!SetSize(pixelSize)) return out;
    FT_Face face = _state->face;
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Embedded bitmaps are refused because the stroker needs an outline to work on.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return out;

    // A glyph that is not an outline cannot be stroked, so it is rendered plain even when a border
    // was asked for.
    if (outlinePx <= 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
        CopyBitmap(face->glyph->bitmap, out);
        out.left = face->glyph->bitmap_left;
        out.top = face->glyph->bitmap_top;
        return out;
    }

    // Created on the first outlined glyph, then reused for the life of the face.
    if (!_state->stroker && FT_Stroker_New(_state->library.get(), &_state->stroker) != 0) {
        _state->stroker = nullptr;
        return out;
    }
    // The radius is in 64ths of a pixel, so a 2 px outline passes 128. Round caps and joins keep
    // the rim even at corners.
    FT_Stroker_Set(_state->stroker, static_cast<FT_Fixed>(outlinePx * 64.0f), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = nullptr;
    // Takes a separate copy out of the slot, which must be freed below whether or not stroking
    // succeeds.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return out;
    // The outer border alone covers the glyph and its rim.
    if (FT_Glyph_StrokeBorder(&glyph, _state->stroker, 0, 1) == 0 &&
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        // A successful conversion has replaced the outline glyph with a bitmap glyph, which is
        // what makes this cast valid.
        auto bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        CopyBitmap(bitmapGlyph->bitmap, out);
        out.left = bitmapGlyph->left;
        out.top = bitmapGlyph->top;
    }
    FT_Done_Glyph(glyph);
    return out;
}

}  // namespace engine::platform
