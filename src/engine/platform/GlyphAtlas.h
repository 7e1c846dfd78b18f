#pragma once
// Packs glyph images into square texture pages, row by row, adding a page
// when the last is full. Glyphs are white with their coverage as alpha, so
// the vertex colour gives the text its colour. The atlas owns its pages and
// uses its renderer's textures: destroy it before the display.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/DrawTypes.h"

namespace engine::platform {

class Renderer;

/// Where one image landed: its page, its texture coordinates and its pixels.
struct AtlasRegion {
    TextureId texture;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PixelRect rect;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(Renderer& renderer, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Copies a coverage image (one byte a pixel) in. Nothing if the image
    /// is empty or larger than a page.
    std::optional<AtlasRegion> Add(int width, int height, const uint8_t* coverage);
    int PageCount() const { return static_cast<int>(_pages.size()); }
    int PageSize() const { return _pageSize; }

private:
    bool NewPage();

    Renderer& _renderer;
    int _pageSize;
    std::vector<TextureId> _pages;
    int _cursorX = 0, _shelfY = 0, _shelfHeight = 0;
    std::vector<uint8_t> _scratch;
};

}  // namespace engine::platform
