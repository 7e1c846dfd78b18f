#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "DrawFixture.h"
#include "engine/content/Resources.h"
#include "engine/render/PngReader.h"
#include "engine/render/SliceTable.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteLoaders.h"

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
        Resources::Reset();  // its textures belong to this test's display
        DrawFixture::TearDown();
    }
    std::vector<std::filesystem::path> made;
};

TEST_F(SpriteFiles, PngFilesDecodeToTheirPixelsAndBecomeSlicedSprites) {
    // A picture written by the renderer itself is read back exactly.
    auto& r = display->GetRenderer();
    r.Clear({10, 20, 30, 255});
    platform::Vertex v[4] = {{0, 0, 0, 0, {200, 100, 50, 255}},
                             {300, 0, 0, 0, {200, 100, 50, 255}},
                             {300, 200, 0, 0, {200, 100, 50, 255}},
                             {0, 200, 0, 0, {200, 100, 50, 255}}};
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

TEST_F(SpriteFiles, EveryShippedImageDecodesAndEveryFrameHasItsBorders) {
    const char* content = std::getenv("VELLMARK_CONTENT");
    if (!content || !std::filesystem::exists(std::filesystem::path(content) / "art"))
        GTEST_SKIP() << "no built content";
    SliceTable slices;
    std::string error;
    ASSERT_TRUE(slices.Load(std::string(content) + "/art/ui/slices.yaml", error)) << error;
    EXPECT_GT(slices.Size(), 0u);
    int images = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(content) / "art")) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().string());
        platform::Image image;
        ASSERT_TRUE(ReadPng(entry.path().string(), image, error)) << error;
        EXPECT_GT(image.width, 0);
        std::string relative = std::filesystem::relative(entry.path(), content).string();
        glm::vec4 b = slices.BorderOf(relative);
        EXPECT_LE(b.x + b.z, float(image.width)) << "borders wider than the image";
        EXPECT_LE(b.y + b.w, float(image.height));
        ++images;
    }
    EXPECT_GT(images, 0);
    EXPECT_GT(slices.BorderOf("art/ui/panel.png").x, 0) << "the panel is a nine-slice frame";
}

TEST_F(SpriteFiles, ShippedImagesLoadByNameAsSpritesOverTheirTextures) {
    const char* content = std::getenv("VELLMARK_CONTENT");
    if (!content || !Resources::Mount(content)) GTEST_SKIP() << "no built content";
    SpriteLoaders::Register();
    Ref<Sprite> panel = Resources::Load<Sprite>("art/ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->border, glm::vec4(28, 28, 28, 28));
    ASSERT_TRUE(panel->texture);
    EXPECT_TRUE(bool(panel->TextureId()));
    EXPECT_EQ(panel->texture, Resources::Load<Texture>("art/ui/panel")) << "one texture under the name";
    EXPECT_EQ(panel->rect.width, float(panel->texture->width));
    Ref<Sprite> coin = Resources::Load<Sprite>("art/ui/coin");
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->HasBorder());
    EXPECT_FALSE(Resources::Load<Sprite>("art/ui/no_such_image"));
}

}  // namespace
}  // namespace engine::testing
