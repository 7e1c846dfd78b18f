/*
 * Checks the path from font files to drawn glyphs: FontIndex finds the files, FontFace loads them,
 * Font picks a face for each code point, and GlyphAtlas packs the images into texture pages of a
 * headless display's renderer. A fixture builds this chain in order for the tests of face choice,
 * metrics, cached images and drawn pixels. The atlas and the file lookup are also tested alone,
 * with inputs at and beyond their limits.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "engine/platform/Display.h"
#include "engine/platform/Font.h"
#include "engine/platform/FontFace.h"
#include "engine/platform/FontIndex.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {
namespace {

constexpr char32_t kAlef = U'\u0627';

// The game's chain of Debian fonts, drawn into a headless display.
class Glyphs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = Display::Open({.width = 128, .height = 64, .headless = true}, error);
        ASSERT_TRUE(display) << error;
        atlas = std::make_unique<GlyphAtlas>(display->GetRenderer());
        const FontIndex index;
        const auto chain = index.DefaultChain();
        ASSERT_EQ(chain.size(), 3u) << "Noto Sans, Noto Sans Arabic and DejaVu Sans are installed";
        std::vector<std::shared_ptr<FontFace>> faces;
        for (const auto& path : chain) {
            faces.push_back(FontFace::Load(path, error));
            ASSERT_TRUE(faces.back()) << error;
        }
        font = std::make_unique<Font>(*atlas, faces);
    }

    // Declared in the order they are built, so they are destroyed in reverse: the font goes before
    // the atlas it was given, and the atlas before the display whose renderer it uses.
    std::unique_ptr<Display> display;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<Font> font;
};

TEST_F(Glyphs, EachCodePointComesFromTheFirstFaceThatHasIt) {
    EXPECT_EQ(font->FaceFor(U'A'), 0u);
    EXPECT_FALSE(font->Faces()[0]->HasGlyph(kAlef));
    EXPECT_EQ(font->FaceFor(kAlef), 1u);
    EXPECT_NE(font->Faces()[1]->Path().find("Arabic"), std::string::npos);
    EXPECT_EQ(font->FaceFor(U'\u2654'), 2u);  // a chess king: only DejaVu has it
    EXPECT_TRUE(font->HasGlyph(kAlef));
    // No face in the chain has this code point. FaceFor then answers 0, the same as for a glyph
    // the first face does have, so HasGlyph is needed to tell the two apart.
    EXPECT_FALSE(font->HasGlyph(U'\U0010FFFD'));
    EXPECT_EQ(font->FaceFor(U'\U0010FFFD'), 0u);

    const GlyphImage& alef = font->Glyph(kAlef, 32);
    EXPECT_TRUE(alef.texture);
    EXPECT_GT(alef.height, alef.width);  // a tall stroke
}

TEST_F(Glyphs, MetricsAreSane) {
    const GlyphMetrics a = font->Metrics(U'A', 32);
    EXPECT_GT(a.advance, 10);
    EXPECT_LT(a.advance, 32);
    EXPECT_NEAR(a.bearingY, a.height, 1.0f);  // sits on the baseline
    EXPECT_GT(font->Metrics(U'W', 32).advance, font->Metrics(U'i', 32).advance);
    EXPECT_NEAR(font->Metrics(U'A', 64).advance, 2 * a.advance, 1.5f);
    EXPECT_LT(font->Metrics(U'g', 32).bearingY, font->Metrics(U'g', 32).height);  // descends

    const LineMetrics line = font->Line(32);
    EXPECT_GT(line.ascender, 0);
    EXPECT_LT(line.descender, 0);
    // The descender is negative, so subtracting it adds the depth: 30 and -8 would need a
    // lineHeight of at least 37, with one pixel allowed for rounding.
    EXPECT_GE(line.lineHeight, line.ascender - line.descender - 1);
    EXPECT_EQ(font->Kerning(U'A', kAlef, 32), 0);  // different faces never kern
}

TEST_F(Glyphs, GlyphsLandInTheAtlasOnceAndDraw) {
    // This reference is read again after the space is looked up, so a cached entry must stay in
    // place when others are added.
    const GlyphImage& a = font->Glyph(U'A', 40);
    EXPECT_EQ(&a, &font->Glyph(U'A', 40));  // kept, not rasterised again
    EXPECT_EQ(a.width, static_cast<int>(std::lround(font->Metrics(U'A', 40).width)));
    EXPECT_LT(a.offsetY, 0);  // above the baseline
    EXPECT_LT(a.u0, a.u1);
    EXPECT_LE(a.u1, 1.0f);

    const GlyphImage& space = font->Glyph(U' ', 40);
    EXPECT_FALSE(space.texture);
    EXPECT_GT(space.advance, 0);

    // Drawn in red at the pen position (20, 50), the glyph's middle is red.
    Renderer& r = display->GetRenderer();
    r.Clear({0, 0, 0, 255});
    const float x = 20.0f + a.offsetX, y = 50.0f + a.offsetY;
    const Rgba red{255, 0, 0, 255};
    const std::array<Vertex, 4> v{Vertex{x, y, a.u0, a.v0, red}, Vertex{x + a.width, y, a.u1, a.v0, red},
                                  Vertex{x + a.width, y + a.height, a.u1, a.v1, red},
                                  Vertex{x, y + a.height, a.u0, a.v1, red}};
    const uint32_t idx[] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles(a.texture, v, idx);
    Image frame = display->ReadPixels();
    // The crossbar of an A, a little below its middle, is solid ink.
    int inked = 0;
    for (int px = 0; px < a.width; ++px) {
        // The row is found in whole pixels: a height of 29 gives 29 * 2 / 3 = 19 rows below the
        // glyph's top. Asking for red above 200 leaves out the faint pixels at soft edges.
        const Rgba c = frame.At(static_cast<int>(x) + px, static_cast<int>(y) + a.height * 2 / 3);
        if (c.r > 200 && c.g == 0) ++inked;
    }
    EXPECT_GT(inked, a.width / 2);
    EXPECT_EQ(frame.At(5, 5), (Rgba{0, 0, 0, 255}));
}

TEST_F(Glyphs, OutlineGlyphIsTheGlyphGrownByItsWidth) {
    const GlyphImage plain = font->Glyph(U'H', 32);
    // An outline of 2 adds two pixels on each side: 4 to width and height, and 2 taken off each
    // offset. The advance stays the same, so outlined and plain text line up.
    const GlyphImage outline = font->Glyph(U'H', 32, 2);
    EXPECT_NE(plain.u0, outline.u0);  // a separate image
    EXPECT_NEAR(outline.width, plain.width + 4, 1);
    EXPECT_NEAR(outline.height, plain.height + 4, 1);
    EXPECT_NEAR(outline.offsetX, plain.offsetX - 2, 1);
    EXPECT_NEAR(outline.offsetY, plain.offsetY - 2, 1);
    EXPECT_EQ(outline.advance, plain.advance);
}

TEST(GlyphAtlasPages, AFullPageStartsAnother) {
    std::string error;
    auto display = Display::Open({.width = 8, .height = 8, .headless = true}, error);
    GlyphAtlas atlas(display->GetRenderer(), 32);
    const std::vector<uint8_t> ink(10 * 10, 255);
    std::set<std::pair<uint32_t, int>> corners;  // no two images share a spot on a page
    // Images of 10 x 10 fit three across and three down on a page of 32, so twelve of them need a
    // second page.
    for (int i = 0; i < 12; ++i) {
        auto region = atlas.Add(10, 10, ink.data());
        ASSERT_TRUE(region);
        EXPECT_LE(region->rect.x + region->rect.width, 32);
        EXPECT_LE(region->rect.y + region->rect.height, 32);
        // As x stays below 32, y * 32 + x differs for each spot on a page; the texture id tells
        // the pages apart.
        EXPECT_TRUE(corners.insert({region->texture.value, region->rect.y * 32 + region->rect.x}).second);
    }
    EXPECT_EQ(atlas.PageCount(), 2);  // nine to a page
    // Wider than the page, so it is refused. The buffer holds 100 bytes and this size would need
    // 160, so the refusal must come before the pixels are read.
    EXPECT_FALSE(atlas.Add(40, 4, ink.data()));
    EXPECT_FALSE(atlas.Add(0, 0, ink.data()));
}

TEST(FontFiles, FoundByFileNameOnly) {
    const FontIndex index;
    auto noto = index.Find("NotoSans-Regular.ttf");
    ASSERT_TRUE(noto);
    EXPECT_TRUE(noto->starts_with("/usr/share/fonts/"));
    // A name with a directory part must not match, even where the path would lead to the real
    // font.
    for (const char* name : {"noto/NotoSans-Regular.ttf", "../fonts/truetype/noto/NotoSans-Regular.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "passwd", ""})
        EXPECT_FALSE(index.Find(name)) << name;

    std::string error;
    EXPECT_FALSE(FontFace::Load("/nonexistent/Font.ttf", error));
    EXPECT_NE(error.find("Font.ttf"), std::string::npos);
    EXPECT_FALSE(FontFace::Load("/etc/hostname", error));
    EXPECT_NE(error.find("not a font"), std::string::npos);
}

}  // namespace
}  // namespace engine::platform
