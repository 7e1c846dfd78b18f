#pragma once
// Texture and Sprite assets. A texture is an image on the drawing device;
// a sprite is a rectangle of a texture with a pivot, the pixels that make
// one world unit, and optional nine-slice borders (left, bottom, right,
// top, in pixels) that keep a frame's corners unstretched.
//
// A texture keeps what it needs to make its grey twin on first request
// (its pixels when made in code, its file otherwise): grey-scale drawing
// swaps each texture for that twin. The same lets it follow a change of
// drawing device: a texture asked for after its device closed is made
// again on the current one, so it never names another device's texture.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "engine/platform/DrawTypes.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Texture : public Asset {
public:
    static void Describe(Fields<Texture>& f) { f.Base<Asset>().Name("Texture"); }
    Texture() = default;
    ~Texture() override;

    /// A texture from RGBA pixels, top row first, on the current device
    /// (without a device it has a size but no id).
    static std::unique_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               bool keepPixels = true);
    /// A texture from a PNG file; null (and a logged reason) when unreadable.
    static std::unique_ptr<Texture> FromFile(const std::string& path);

    /// The texture drawn for grey-scale: made once, on first request. For
    /// an id that no Texture asset owns (glyph pages: white shapes), the id itself.
    static platform::TextureId GreyOf(platform::TextureId id);

    /// Its pixels, RGBA with the top row first: the ones it was made from,
    /// or its file read again. False when it has neither.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;

    /// Its id on the current device (made there first when the device it
    /// was made on has since closed); zero without a device.
    platform::TextureId Id() {
        if (_device != RenderDevice::Generation()) FollowDevice();
        return id;
    }

    platform::TextureId id;  // on the device it was last made on
    int width = 0;
    int height = 0;

private:
    platform::TextureId MakeGrey();
    void FollowDevice();
    std::vector<uint8_t> _pixels;  // kept to make the grey twin, or the texture again
    std::string _path;
    platform::TextureId _grey;
    bool _greyMade = false;
    uint64_t _device = 0;    // the device generation `id` belongs to
    bool _onDevice = false;  // once made on a device, it follows the device
};

class Sprite : public Asset {
public:
    static void Describe(Fields<Sprite>& f) { f.Base<Asset>().Name("Sprite"); }
    /// A sprite of the whole texture.
    static std::unique_ptr<Sprite> Whole(Texture* texture, float pixelsPerUnit = 100);

    Ref<Texture> texture;
    Rect rect;                    // in texture pixels, origin lower-left
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 inside rect
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top in pixels
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

    platform::TextureId TextureId() const;
    /// The sprite's rectangle in texture coordinates, y upward (0 at the bottom row).
    Rect UvRect() const;
    /// Its size in pixels.
    glm::vec2 PixelSize() const { return {rect.width, rect.height}; }
};

}  // namespace engine
