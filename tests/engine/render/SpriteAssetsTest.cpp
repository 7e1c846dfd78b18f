#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "DrawFixture.h"
#include "engine/render/PngReader.h"
#include "engine/render/SliceTable.h"
#include "engine/render/SpriteAssets.h"

namespace engine::testing {
namespace {

class SpriteFiles : public DrawFixture {
protected:
    std::string TempPath(const char* name) {
        auto dir = std::filesystem::temp_directory_path() / ("vm_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        made.push_back(dir);
        return (dir / name).string();
    }
    void TearDown() override {
        for (auto& d : made) std::filesystem::remove_all(d);
        DrawFixture::TearDown();
    }
    std::vector<std::filesystem::path> made;
};

TEST_F(SpriteFiles, PngFilesDecodeToTheirPixelsAndBecomeSlicedSprites) {
    // A picture written by the renderer itself is read back exactly.
    auto& r = display->GetRenderer();
    r.Clear({10, 20, 30, 255});
    platform::Vertex v[4] = {{0, 0, 0, 0, {200, 100, 50, 255}}, {300, 0, 0, 0, {200, 100, 50, 255}},
                             {300, 200, 0, 0, {200, 100, 50, 255}}, {0, 200, 0, 0, {200, 100, 50, 255}}};
    uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles({}, v, idx);
    r.Flush();
    platform::Image expected = display->ReadPixels();
    std::string png = TempPath("frame.png"), error;
    ASSERT_TRUE(display->SavePng(png, error)) << error;

    platform::Image decoded;
    ASSERT_TRUE(ReadPng(png, decoded, error)) << error;
    ASSERT_EQ(decoded.width, expected.width);
    ASSERT_EQ(decoded.height, expected.height);
    EXPECT_TRUE(decoded.rgba == expected.rgba);

    std::string slices = TempPath("slices.yaml");
    std::ofstream(slices) << "art/ui/panel.png: [28, 10, 20, 5]\n";
    SliceTable table;
    ASSERT_TRUE(table.Load(slices, error)) << error;
    auto texture = SpriteAssets::LoadTexture(png);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(bool(texture->id));
    auto sprite = SpriteAssets::MakeSprite(texture.get(), "art/ui/panel.png", table);
    EXPECT_EQ(sprite->border, glm::vec4(28, 5, 20, 10)) << "stored left, bottom, right, top";
    EXPECT_EQ(sprite->rect, (Rect{0, 0, float(kWidth), float(kHeight)}));
    EXPECT_EQ(SpriteAssets::MakeSprite(texture.get(), "art/ui/other.png", table)->border, glm::vec4(0));
}

TEST_F(SpriteFiles, DamagedFilesAreRefusedWithAReason) {
    std::string error;
    platform::Image image;
    const uint8_t notPng[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(DecodePng(notPng, sizeof notPng, image, error));
    EXPECT_FALSE(error.empty());
    const uint8_t truncated[] = {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0};
    EXPECT_FALSE(DecodePng(truncated, sizeof truncated, image, error));
    EXPECT_FALSE(ReadPng(TempPath("missing.png"), image, error));

    SliceTable table;
    std::string bad = TempPath("bad.yaml");
    std::ofstream(bad) << "art/ui/panel.png: [28, 10]\n";
    EXPECT_FALSE(table.Load(bad, error));
    EXPECT_NE(error.find("art/ui/panel.png"), std::string::npos) << error;
    std::ofstream(bad) << "a: [1, 2, 3, 4]\nb: [\n";
    EXPECT_FALSE(table.Load(bad, error));
}

}  // namespace
}  // namespace engine::testing
