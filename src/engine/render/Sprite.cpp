/*
 * Creates device textures from pixels or PNG files, and describes sprites as rectangles on them. A
 * process-wide map leads from a device id back to its Texture, which is how GreyOf, given only an
 * id, reaches the object that can build the twin. After a device change, FollowDevice uploads
 * again from the kept pixels or the file. Sprites reach their texture through Id(), so asking a
 * sprite for its texture id can trigger that upload.
 */
#include "engine/render/Sprite.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/PngReader.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {
// Which texture asset owns each device id, to find its grey twin.
// Ids count afresh on each device, so the map holds the current device's only.
std::unordered_map<uint32_t, Texture*>& Owners() {
    static std::unordered_map<uint32_t, Texture*> map;
    // The comma expression makes this static's initialiser register the hook, so it happens once,
    // on the first call.
    static const bool hooked = (RenderDevice::OnChange([] { map.clear(); }), true);
    (void)hooked;
    return map;
}
}  // namespace

Texture::~Texture() {
    auto& owners = Owners();
    // The pointer is compared because ids repeat across devices. If this texture had id 5 on a
    // closed device and another now owns 5, that entry must stay.
    if (auto it = owners.find(id.value); id && it != owners.end() && it->second == this) owners.erase(it);
}

std::unique_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, bool keepPixels) {
    auto t = std::make_unique<Texture>();
    t->width = width;
    t->height = height;
    t->_device = RenderDevice::Generation();
    if (platform::Renderer* r = RenderDevice::Current()) {
        t->_onDevice = true;
        // The upload has to come before the move below, which empties rgba.
        t->id = r->CreateTexture(width, height, rgba.data());
        if (t->id) Owners()[t->id.value] = t.get();
    }
    if (keepPixels) t->_pixels = std::move(rgba);
    return t;
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& path) {
    platform::Image image;
    std::string error;
    if (!ReadPng(path, image, error)) {
        log::Error("render", "{}", error);
        return nullptr;
    }
    // Pixels are not kept because _path, set next, lets them be read again.
    auto t = FromPixels(image.width, image.height, std::move(image.rgba), false);
    t->_path = path;
    return t;
}

void Texture::FollowDevice() {
    // Recorded before anything can fail, so a failed attempt is not repeated on every Id() call,
    // only after the generation changes again.
    _device = RenderDevice::Generation();
    if (!_onDevice) return;  // made without a device: it stays without a texture
    // Cleared before the early return below, so a failure leaves a zero id instead of one from the
    // old device.
    id = {};
    _grey = {};
    _greyMade = false;
    platform::Renderer* r = RenderDevice::Current();
    std::vector<uint8_t> px;
    if (!r || !ReadPixels(px)) return;
    id = r->CreateTexture(width, height, px.data());
    if (id) Owners()[id.value] = this;
}

platform::TextureId Texture::GreyOf(platform::TextureId id) {
    if (!id) return id;
    auto it = Owners().find(id.value);
    // Grey twins are not entered in the map, so passing a twin's id returns it unchanged.
    if (it == Owners().end()) return id;
    return it->second->MakeGrey();
}

platform::TextureId Texture::MakeGrey() {
    if (_greyMade) return _grey ? _grey : id;
    // Set before the work, so a failure is remembered too and later calls return the coloured id
    // without reading the file again.
    _greyMade = true;
    // A copy, since the loop below greys in place and _pixels must stay coloured for FollowDevice.
    std::vector<uint8_t> px = _pixels;
    if (px.empty() && !_path.empty()) {
        platform::Image image;
        std::string error;
        if (ReadPng(_path, image, error)) px = std::move(image.rgba);
    }
    platform::Renderer* r = RenderDevice::Current();
    if (px.size() != size_t(width) * height * 4 || !r) return id;
    // The same weights as vertex colours use, so tints and texels grey alike.
    for (size_t i = 0; i < px.size(); i += 4) {
        // The weights add up to 256, so the shift by 8 keeps the range: white stays 255 and pure
        // red becomes 19635 >> 8 = 76. Alpha is left alone.
        int l = (px[i] * 77 + px[i + 1] * 150 + px[i + 2] * 29) >> 8;
        px[i] = px[i + 1] = px[i + 2] = uint8_t(l);
    }
    _grey = r->CreateTexture(width, height, px.data());
    return _grey ? _grey : id;
}

bool Texture::ReadPixels(std::vector<uint8_t>& rgba) const {
    if (!_pixels.empty()) {
        rgba = _pixels;
        return true;
    }
    if (_path.empty()) return false;
    platform::Image image;
    std::string error;
    // A file whose size has changed is refused, because width, height and the sprite rectangles
    // still describe the old image.
    if (!ReadPng(_path, image, error) || image.width != width || image.height != height) return false;
    rgba = std::move(image.rgba);
    return true;
}

// The texture must not be null: its size is read here.
std::unique_ptr<Sprite> Sprite::Whole(Texture* texture, float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->texture = texture;
    s->rect = {0, 0, float(texture->width), float(texture->height)};
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

platform::TextureId Sprite::TextureId() const {
    Texture* t = texture.Get();
    return t ? t->Id() : platform::TextureId{};
}

Rect Sprite::UvRect() const {
    Texture* t = texture.Get();
    if (!t || t->width == 0 || t->height == 0) return {0, 0, 1, 1};
    // A rect of (32, 0, 32, 64) on a 128 by 64 texture gives (0.25, 0, 0.25, 1).
    return {rect.x / t->width, rect.y / t->height, rect.width / t->width, rect.height / t->height};
}

}  // namespace engine
