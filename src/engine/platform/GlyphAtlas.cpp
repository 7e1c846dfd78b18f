/*
 * Add places each image at a cursor on the last page, wraps to a new row and then to a new page
 * when space runs out, and uploads the pixels through the renderer. Earlier pages are not
 * revisited, so their leftover space stays unused.
 */
#include "engine/platform/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {
namespace {
// Empty texels between images keep filtering from bleeding one into the
// next; the page's own edges need none.
constexpr int kGap = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(Renderer& renderer, int pageSize) : _renderer(renderer), _pageSize(pageSize) {}

GlyphAtlas::~GlyphAtlas() {
    for (TextureId page : _pages) _renderer.DestroyTexture(page);
}

bool GlyphAtlas::NewPage() {
    // Null pixels make CreateTexture clear the page, so the gaps stay transparent under linear
    // filtering.
    const TextureId page = _renderer.CreateTexture(_pageSize, _pageSize, nullptr, true);
    if (!page) return false;
    _pages.push_back(page);
    _cursorX = _shelfY = _shelfHeight = 0;
    return true;
}

std::optional<AtlasRegion> GlyphAtlas::Add(int width, int height, const uint8_t* coverage) {
    if (width <= 0 || height <= 0 || !coverage) return std::nullopt;
    if (width > _pageSize || height > _pageSize) {
        log::Warn("text", "a {}x{} glyph does not fit a {} pixel atlas page", width, height, _pageSize);
        return std::nullopt;
    }
    if (_pages.empty() && !NewPage()) return std::nullopt;
    // With 1024 pixel pages and the cursor at 1000, a width of 24 still fits, while 25 wraps.
    if (_cursorX + width > _pageSize) {  // start the next row
        _shelfY += _shelfHeight;
        _cursorX = 0;
        _shelfHeight = 0;
    }
    // NewPage resets the cursor and shelf, so the rectangle below starts at the new page's corner.
    if (_shelfY + height > _pageSize && !NewPage()) return std::nullopt;

    const PixelRect rect{_cursorX, _shelfY, width, height};
    _cursorX += width + kGap;
    _shelfHeight = std::max(_shelfHeight, height + kGap);

    _scratch.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        _scratch[i * 4 + 0] = 255;
        _scratch[i * 4 + 1] = 255;
        _scratch[i * 4 + 2] = 255;
        _scratch[i * 4 + 3] = coverage[i];
    }
    const TextureId page = _pages.back();
    // UpdateTexture first flushes a batch queued from this page.
    _renderer.UpdateTexture(page, rect, _scratch.data());
    const float size = static_cast<float>(_pageSize);
    return AtlasRegion{page,
                       static_cast<float>(rect.x) / size,
                       static_cast<float>(rect.y) / size,
                       static_cast<float>(rect.x + rect.width) / size,
                       static_cast<float>(rect.y + rect.height) / size,
                       rect};
}

}  // namespace engine::platform
