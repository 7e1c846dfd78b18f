/*
 * Cuts a sprite out of its texture and places it on a larger transparent canvas so that its pivot
 * lands in the middle. GetTexture runs the chain: CropTexture reads and crops, PlacePixels shifts,
 * and the result is packed into a new texture. Between these steps pixels are kept as rows from
 * the bottom up, and the flip is made once on reading and once on writing.
 */
#include "foundation/file/SpriteInfo.h"

#include <cmath>

#include "engine/core/Fields.h"

// The smallest canvas that holds the sprite with its pivot centred. Width 100 with pivot.x 30 is
// 20 off centre, so 40 is added, giving 140.
glm::vec2 SpriteInfo::RealSize() const {
    return {size.x + std::fabs((size.x * 0.5f - pivot.x) * 2), size.y + std::fabs((size.y * 0.5f - pivot.y) * 2)};
}

glm::vec2 SpriteInfo::RealOffSet() const { return {size.x * 0.5f - pivot.x, size.y * 0.5f - pivot.y}; }

std::vector<engine::Color> SpriteInfo::PlacePixels(const std::vector<engine::Color>& pixels, int w, int h,
                                                   glm::vec2 maxSize) const {
    int W = int(maxSize.x), H = int(maxSize.y);
    std::vector<engine::Color> out(size_t(std::max(0, W)) * size_t(std::max(0, H)), engine::Color{0, 0, 0, 0});
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            // Maps a canvas pixel back to its source. With canvas width 140, size 100 and pivot 30
            // this is x - 20 - 20, so columns 40 to 139 take source columns 0 to 99 and the pivot
            // falls on column 70.
            int sx = int(std::nearbyint(x - (maxSize.x - size.x) * 0.5f - (size.x * 0.5f - pivot.x)));
            int sy = int(std::nearbyint(y - (maxSize.y - size.y) * 0.5f - (size.y * 0.5f - pivot.y)));
            // Canvas pixels without a source stay transparent.
            if (sx >= 0 && sx < w && sy >= 0 && sy < h && size_t(sx + sy * w) < pixels.size())
                out[size_t(x + y * W)] = pixels[size_t(sx + sy * w)];
        }
    }
    return out;
}

void SpriteInfo::Describe(engine::Fields<SpriteInfo>& f) {
    f.Add("size", &SpriteInfo::size);
    f.Add("offset", &SpriteInfo::offset);
    f.Add("pivot", &SpriteInfo::pivot);
    f.Add("sprite", &SpriteInfo::sprite);
}

std::vector<engine::Color> SpriteExtension::CropPixels(const std::vector<engine::Color>& image, int width, int height,
                                                       const engine::Rect& rect) {
    int x0 = int(rect.x), y0 = int(rect.y), w = int(rect.width), h = int(rect.height);
    std::vector<engine::Color> out;
    out.reserve(size_t(std::max(0, w)) * size_t(std::max(0, h)));
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // A rectangle that reaches past the image still yields w * h pixels, with transparent
            // ones outside, so the row length stays right for PlacePixels.
            bool inside = x >= 0 && y >= 0 && x < width && y < height && size_t(x + y * width) < image.size();
            out.push_back(inside ? image[size_t(x + y * width)] : engine::Color{0, 0, 0, 0});
        }
    return out;
}

std::vector<engine::Color> SpriteExtension::CropTexture(const engine::Sprite& sprite) {
    const engine::Texture* texture = sprite.texture.Get();
    std::vector<uint8_t> rgba;
    if (!texture || !texture->ReadPixels(rgba)) return {};
    const int w = texture->width, h = texture->height;
    // The texture's rows run from the top; the sprite's rectangle from the bottom.
    std::vector<engine::Color> image(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With h = 4, bottom row 0 is read from stored row 3; each pixel takes four bytes.
            const uint8_t* p = &rgba[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4];
            image[size_t(y) * size_t(w) + size_t(x)] = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
        }
    return CropPixels(image, w, h, sprite.rect);
}

std::unique_ptr<engine::Texture> SpriteInfo::GetTexture(glm::vec2 maxSize) const {
    const engine::Sprite* s = sprite.Get();
    if (!s) return nullptr;
    std::vector<engine::Color> pixels = SpriteExtension::CropTexture(*s);
    // Empty when the texture is missing or can't be read, or the rectangle has no area.
    if (pixels.empty()) return nullptr;
    // Truncated just as CropPixels does, so w matches the row length of pixels.
    const int w = int(s->rect.width), h = int(s->rect.height);
    std::vector<engine::Color> placed = PlacePixels(pixels, w, h, maxSize);
    const int W = int(maxSize.x), H = int(maxSize.y);
    if (W <= 0 || H <= 0) return nullptr;
    // Clamps to 0..1 and rounds to the nearest step: 0.5 becomes 128.
    auto byte = [](float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); };
    std::vector<uint8_t> rgba(size_t(W) * size_t(H) * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const engine::Color& c = placed[size_t(y) * size_t(W) + size_t(x)];
            // Turns the rows back to top first, the order in which CropTexture read them.
            uint8_t* p = &rgba[(size_t(H - 1 - y) * size_t(W) + size_t(x)) * 4];
            p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
        }
    return engine::Texture::FromPixels(W, H, std::move(rgba));
}
