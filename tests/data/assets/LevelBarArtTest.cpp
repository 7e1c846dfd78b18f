// The card level bars' art: the level number is drawn in dark ink on the
// bar's disc, so every rarity's disc must be light enough for it to read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace {

float Linear(uint8_t c) {
    const float v = c / 255.f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const uint8_t* rgb) {
    return 0.2126f * Linear(rgb[0]) + 0.7152f * Linear(rgb[1]) + 0.0722f * Linear(rgb[2]);
}

// The level text's colour on the card faces (#2b1d14), against the disc at
// a point beside its centre, where the number's strokes do not fall: a
// contrast of at least 4.5 to 1, as body text needs.
TEST(LevelBarArt, EveryDiscLetsTheDarkLevelNumberRead) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    const std::filesystem::path cards = std::filesystem::path(dir ? dir : "content") / "art" / "cards";
    const uint8_t ink[3] = {0x2b, 0x1d, 0x14};
    for (const char* kind : {"Troop", "Hero"})
        for (const char* rarity : {"Common", "Rare", "Epic", "Legendary"}) {
            const std::string name = std::string("levelbar_") + kind + "_" + rarity;
            auto texture = engine::Texture::FromFile((cards / (name + ".png")).string());
            ASSERT_TRUE(texture) << name;
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(texture->ReadPixels(rgba)) << name;
            // The disc's centre lies at (20, 20) of the bar's 240 x 40; a
            // point 8 units below it is still the disc's own fill.
            const int x = texture->width * 20 / 240, y = texture->height * 28 / 40;
            const uint8_t* disc = &rgba[(size_t(y) * size_t(texture->width) + size_t(x)) * 4];
            const float contrast = (Luminance(disc) + 0.05f) / (Luminance(ink) + 0.05f);
            EXPECT_GE(contrast, 4.5f) << name;
        }
}

}  // namespace
