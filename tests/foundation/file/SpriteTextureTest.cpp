#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/file/SpriteInfo.h"

namespace {

// A 3 x 2 texture, top row first: red green blue / white black grey.
std::unique_ptr<engine::Texture> SmallTexture() {
    std::vector<uint8_t> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                 255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255};
    return engine::Texture::FromPixels(3, 2, std::move(rgba));
}

}  // namespace

TEST(SpriteTexture, CropReadsTheRectangleBottomRowFirst) {
    engine::World world;
    auto texture = SmallTexture();
    engine::Sprite sprite;
    sprite.texture = texture.get();
    sprite.rect = {1, 0, 2.9f, 2};  // truncated to 2 x 2 from column 1
    std::vector<engine::Color> px = SpriteExtension::CropTexture(sprite);
    ASSERT_EQ(px.size(), 4u);
    // The bottom row (black, grey) comes first, then the top (green, blue).
    EXPECT_FLOAT_EQ(px[0].r, 0);
    EXPECT_NEAR(px[1].r, 128 / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(px[2].g, 1);
    EXPECT_FLOAT_EQ(px[3].b, 1);
    engine::Sprite none;
    EXPECT_TRUE(SpriteExtension::CropTexture(none).empty()) << "no texture, no pixels";
}

TEST(SpriteTexture, GetTextureReproducesTheSpriteAndPadsALargerBox) {
    engine::World world;
    auto texture = SmallTexture();
    auto sprite = engine::Sprite::Whole(texture.get());
    SpriteInfo info;
    info.sprite = sprite.get();
    info.size = {3, 2};
    info.pivot = {1.5f, 1};
    auto same = info.GetTexture({3, 2});
    ASSERT_TRUE(same);
    std::vector<uint8_t> original, baked;
    ASSERT_TRUE(texture->ReadPixels(original));
    ASSERT_TRUE(same->ReadPixels(baked));
    EXPECT_EQ(baked, original);
    auto padded = info.GetTexture({5, 4});
    ASSERT_TRUE(padded);
    ASSERT_TRUE(padded->ReadPixels(baked));
    ASSERT_EQ(baked.size(), 5u * 4u * 4u);
    EXPECT_EQ(baked[3], 0) << "the border is transparent";
    // The sprite's top-left red pixel lands one in from the top-left corner.
    const uint8_t* red = &baked[(1 * 5 + 1) * 4];
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[3], 255);
}
