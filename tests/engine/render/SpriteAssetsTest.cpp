/*
 * Checks the path from PNG bytes to sprites on screen: decoding, nine-slice borders, loading by
 * name and drawing. The decoding tests build files by hand, filtering known pixels forward so that
 * the reader has to undo the filters and arrive at the same values. A second group walks the built
 * content named by an environment variable and skips itself when that is absent, measuring the
 * pictures as well as reading them. Temporary files and loaded resources are cleared after each
 * test, before the display they depend on closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DrawFixture.h"
#include "engine/content/Resources.h"
#include "engine/render/PngReader.h"
#include "engine/render/SliceTable.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

// A PNG file made by hand: `raw` holds each row's filter byte and its
// filtered bytes; they are stored uncompressed in a zlib stream.
std::vector<uint8_t> MakePng(uint32_t w, uint32_t h, uint8_t colorType, const std::vector<uint8_t>& raw,
                             const std::vector<uint8_t>& palette, const std::vector<uint8_t>& trns) {
    // The eight signature bytes open the file; the chunks follow them in the order they are
    // appended here.
    std::vector<uint8_t> out = {137, 80, 78, 71, 13, 10, 26, 10};
    // PNG numbers are stored highest byte first, so a length of 13 becomes 0, 0, 0, 13.
    auto be32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
    };
    // The length counts the body alone, not the four letters of the type nor the four checksum
    // bytes, so an empty IEND has length 0.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& body) {
        be32(out, uint32_t(body.size()));
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), body.begin(), body.end());
        be32(out, 0);  // the reader does not check the checksum
    };
    std::vector<uint8_t> ihdr;
    be32(ihdr, w);
    be32(ihdr, h);
    // After the size come the bit depth, fixed at 8, the colour type, then compression, filter
    // method and interlacing, all 0. The 8-bit depth is what lets the tests count one byte per
    // channel.
    ihdr.insert(ihdr.end(), {8, colorType, 0, 0, 0});
    chunk("IHDR", ihdr);
    // The format wants the palette before the transparency and both before the image data. An
    // empty vector leaves its chunk out altogether, since an empty chunk would not mean the same.
    if (!palette.empty()) chunk("PLTE", palette);
    if (!trns.empty()) chunk("tRNS", trns);
    // Two zlib header bytes, then a 1 marking a last, stored block, then its length and that
    // length's complement, both lowest byte first. The length has 16 bits, so `raw` must stay
    // below 65536 bytes; the largest made here is 6 rows of 29 bytes, 174.
    std::vector<uint8_t> z = {
        0x78, 0x01, 1, uint8_t(raw.size()), uint8_t(raw.size() >> 8), uint8_t(~raw.size()), uint8_t(~raw.size() >> 8)};
    z.insert(z.end(), raw.begin(), raw.end());
    // Adler-32 of the uncompressed bytes: `a` sums them starting from 1 and `b` sums the values of
    // `a`. For the bytes 1, 2 that gives a = 2 then 4 and b = 2 then 6, stored as 0x00060004.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

// The fourth PNG filter's predictor: whichever of left (a), above (b) and upper left (c) lies
// nearest to a + b - c. Ties go to a, then b, and that order is part of the format. With a = 50, b
// = 60, c = 50 the estimate is 60, so b is taken. Plain ints are needed because the estimate can
// leave the range 0..255.
int PaethOf(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Adds temporary files to the drawing fixture, and clears the resource cache so that nothing
// loaded by one test reaches the next.
class SpriteFiles : public DrawFixture {
protected:
    std::string TempPath(const char* name) {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        auto dir = std::filesystem::temp_directory_path() / ("vm_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The same directory is listed once per call; removing it again in TearDown does nothing,
        // as remove_all accepts a path that is already gone.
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

// Takes one picture through the whole chain: drawn, saved, decoded, loaded as a texture and cut
// into a sprite with borders from a table.
TEST_F(SpriteFiles, PngFilesDecodeToTheirPixelsAndBecomeSlicedSprites) {
    // A picture written by the renderer itself is read back exactly.
    auto& r = display->GetRenderer();
    r.Clear({10, 20, 30, 255});
    // A rectangle of 300 by 200 in a second colour, so that the saved frame is not uniform and a
    // shifted or flipped row would show in the comparison.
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
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it. The four numbers run left, top, right, bottom, which is why the border expected
    // below has 5 and 10 exchanged.
    std::ofstream(slices) << "art/ui/panel.png: [28, 10, 20, 5]\n";
    SliceTable table;
    ASSERT_TRUE(table.Load(slices, error)) << error;
    auto texture = SpriteAssets::LoadTexture(png);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(bool(texture->id));
    // Borders are looked up by the name passed here, not by the texture's own file: the pixels
    // come from frame.png, yet the entry for panel.png applies.
    auto sprite = SpriteAssets::MakeSprite(texture.get(), "art/ui/panel.png", table);
    EXPECT_EQ(sprite->border, glm::vec4(28, 5, 20, 10)) << "stored left, bottom, right, top";
    EXPECT_EQ(sprite->rect, (Rect{0, 0, float(kWidth), float(kHeight)}));
    // A name the table does not hold gives zero borders rather than a failure.
    EXPECT_EQ(SpriteAssets::MakeSprite(texture.get(), "art/ui/other.png", table)->border, glm::vec4(0));
}

// Each row may use any of the five filters; every colour type is read.
// The rows cycle through the filters from a different one in each image,
// so each filter also meets the first row, which has nothing above it.
TEST_F(SpriteFiles, EveryRowFilterOfEveryColourTypeDecodesToItsPixels) {
    struct Kind {
        uint8_t colorType;
        int channels;
    };
    // Colour type and bytes per pixel: grey, RGB, palette index, grey with alpha, RGBA.
    const Kind kinds[] = {{0, 1}, {2, 3}, {3, 1}, {4, 2}, {6, 4}};
    const uint32_t w = 7, h = 6;
    // Serves two colour types. With a palette these are the alphas of entries 0, 1 and 2; for grey
    // the first two bytes form one 16-bit level, 40, that is to be clear.
    std::vector<uint8_t> palette, trns = {0, 40, 255};
    // The three channels of an entry follow different rules, so a swapped channel shows: entry 40
    // is 40, 215, 24.
    for (int i = 0; i < 256; ++i) palette.insert(palette.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)});
    for (const Kind& kind : kinds) {
        const size_t stride = w * size_t(kind.channels);
        std::vector<uint8_t> image(stride * h);
        // An uneven but repeatable pattern, so that neighbouring bytes differ and a wrong
        // predictor cannot pass by luck as it could on a flat picture.
        for (size_t i = 0; i < image.size(); ++i) image[i] = uint8_t((i * 97 + 13) ^ (i >> 3));
        // Indices 0 to 4 reach both sides of the transparency list: 0 to 2 have an alpha there, 3
        // and 4 lie past its end and must come out opaque.
        if (kind.colorType == 3)
            for (uint8_t& v : image) v %= 5;
        if (kind.colorType == 0) image[3] = 40;  // the grey marked transparent
        // With `first` = 3 the six rows use filters 3, 4, 0, 1, 2, 3.
        for (int first = 0; first < 5; ++first) {
            std::vector<uint8_t> raw;
            for (uint32_t y = 0; y < h; ++y) {
                const uint8_t filter = uint8_t((first + y) % 5);
                raw.push_back(filter);
                for (size_t i = 0; i < stride; ++i) {
                    // Neighbours beyond the left or upper edge count as 0, as the format defines.
                    // The arguments are signed so that -1 can be passed and caught before it
                    // becomes an index.
                    auto at = [&](int64_t yy, int64_t ii) -> int {
                        return yy < 0 || ii < 0 ? 0 : image[size_t(yy) * stride + size_t(ii)];
                    };
                    // "Left" means the same channel of the previous pixel, not the previous byte:
                    // in RGB, byte 4 looks back to byte 1, and bytes 0 to 2 have no left
                    // neighbour.
                    const int64_t left = int64_t(i) - kind.channels;
                    const int x = at(y, int64_t(i)), a = at(y, left), b = at(int64_t(y) - 1, int64_t(i)),
                              c = at(int64_t(y) - 1, left);
                    // The average is taken on the full sum before halving, so 200 and 100 give
                    // 150; a sum cut to eight bits would give 22.
                    const int predicted = filter == 1   ? a
                                          : filter == 2 ? b
                                          : filter == 3 ? (a + b) / 2
                                          : filter == 4 ? PaethOf(a, b, c)
                                                        : 0;
                    // The difference wraps modulo 256 and the reader's addition wraps back: 5
                    // predicted as 10 is stored as 251, and 251 + 10 is 5 again in eight bits.
                    raw.push_back(uint8_t(x - predicted));
                }
            }
            const bool paletted = kind.colorType == 3;
            const bool grey = kind.colorType == 0;
            std::vector<uint8_t> file = MakePng(w, h, kind.colorType, raw, paletted ? palette : std::vector<uint8_t>{},
                                                paletted || grey ? trns : std::vector<uint8_t>{});
            platform::Image decoded;
            std::string error;
            ASSERT_TRUE(DecodePng(file.data(), file.size(), decoded, error))
                << "colour type " << int(kind.colorType) << ": " << error;
            ASSERT_EQ(decoded.width, int(w));
            ASSERT_EQ(decoded.height, int(h));
            for (size_t p = 0; p < size_t(w) * h; ++p) {
                const uint8_t* src = image.data() + p * size_t(kind.channels);
                // Starts as opaque grey, which suits colour type 0; the lines below replace just
                // the channels that the other types define differently.
                uint8_t want[4] = {src[0], src[0], src[0], 255};
                if (kind.colorType == 0 && src[0] == trns[1]) want[3] = 0;
                if (kind.colorType == 2 || kind.colorType == 6) want[1] = src[1], want[2] = src[2];
                if (kind.colorType == 6) want[3] = src[3];
                if (kind.colorType == 4) want[3] = src[1];
                if (paletted) {
                    want[0] = palette[src[0] * 3], want[1] = palette[src[0] * 3 + 1], want[2] = palette[src[0] * 3 + 2];
                    want[3] = src[0] < trns.size() ? trns[src[0]] : 255;
                }
                for (int ch = 0; ch < 4; ++ch)
                    ASSERT_EQ(decoded.rgba[p * 4 + size_t(ch)], want[ch])
                        << "colour type " << int(kind.colorType) << ", first filter " << first << ", pixel " << p
                        << ", channel " << ch;
            }
        }
    }
}

// Each refusal must also leave a message, since that is what a caller can report.
TEST_F(SpriteFiles, DamagedFilesAreRefusedWithAReason) {
    std::string error;
    platform::Image image;
    const uint8_t notPng[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(DecodePng(notPng, sizeof notPng, image, error));
    EXPECT_FALSE(error.empty());
    // The chunk announces 13 bytes of header but the data ends after two, so the reader must check
    // lengths against the end of the buffer.
    const uint8_t truncated[] = {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0};
    EXPECT_FALSE(DecodePng(truncated, sizeof truncated, image, error));
    EXPECT_FALSE(ReadPng(TempPath("missing.png"), image, error));
    // Image data a row short or a row long, and a filter that does not exist.
    const std::vector<uint8_t> row = {0, 1, 2, 3, 4, 5, 6};  // unfiltered, two RGB pixels
    std::vector<uint8_t> twoRows = row;
    twoRows.insert(twoRows.end(), row.begin(), row.end());
    std::vector<uint8_t> badFilter = twoRows;
    // A row here is 7 bytes, one filter byte and two pixels of three, so index 7 is the second
    // row's filter; the defined filters are 0 to 4.
    badFilter[7] = 9;
    // The undamaged file has to decode first; otherwise the refusals below could come from a
    // mistake in MakePng instead of the damage.
    const std::vector<uint8_t> sound = MakePng(2, 2, 2, twoRows, {}, {});
    ASSERT_TRUE(DecodePng(sound.data(), sound.size(), image, error)) << error;
    for (const auto& [rows, height] : {std::pair{row, 2u}, std::pair{twoRows, 1u}, std::pair{badFilter, 2u}}) {
        std::vector<uint8_t> file = MakePng(2, height, 2, rows, {}, {});
        // Cleared so that a reason left over from the previous file cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(DecodePng(file.data(), file.size(), image, error));
        EXPECT_FALSE(error.empty());
    }

    SliceTable table;
    std::string bad = TempPath("bad.yaml");
    std::ofstream(bad) << "art/ui/panel.png: [28, 10]\n";
    EXPECT_FALSE(table.Load(bad, error));
    EXPECT_NE(error.find("art/ui/panel.png"), std::string::npos) << error;
    // Opening the file again empties it. The first entry is well formed, so the refusal comes from
    // the unclosed list after it.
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
        // The table's keys start at the content root, as in "art/ui/panel.png", so the absolute
        // path is cut down to that form.
        std::string relative = std::filesystem::relative(entry.path(), content).string();
        glm::vec4 b = slices.BorderOf(relative);
        // Left plus right, then bottom plus top: opposite borders that overlapped would leave no
        // middle to stretch.
        EXPECT_LE(b.x + b.z, float(image.width)) << "borders wider than the image";
        EXPECT_LE(b.y + b.w, float(image.height));
        ++images;
    }
    // Without this an empty art directory would pass, the loop having checked nothing.
    EXPECT_GT(images, 0);
    EXPECT_GT(slices.BorderOf("art/ui/panel.png").x, 0) << "the panel is a nine-slice frame";
}

// A focused button shows it on its face as well as by its ring, so that of
// two buttons side by side the focused parchment one is not taken for the
// lapis one beside it: each focused face differs plainly from its resting
// face, and the two focused faces from each other.
TEST_F(SpriteFiles, AFocusedButtonsFaceDiffersFromItsRestingFace) {
    const char* content = std::getenv("VELLMARK_CONTENT");
    if (!content || !std::filesystem::exists(std::filesystem::path(content) / "art"))
        GTEST_SKIP() << "no built content";
    // Uses EXPECT because the ASSERT macros cannot return from a lambda that yields a value; the
    // zero-width test then avoids sampling an image that was not read.
    auto face = [&](const char* name) {
        platform::Image image;
        std::string error;
        EXPECT_TRUE(ReadPng(std::string(content) + "/art/ui/" + name + ".png", image, error)) << error;
        if (image.width == 0) return platform::Rgba{};
        // Between the label's middle and the face's upper rim, clear of the ring.
        return image.At(image.width / 2, image.height * 40 / 112);
    };
    // Sum of the channel differences, 0 to 765 with alpha left out. A shift of 20 in each of the
    // three channels just reaches the 60 asked for below.
    auto apart = [](platform::Rgba a, platform::Rgba b) {
        return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b));
    };
    const platform::Rgba secondary = face("button_secondary_normal"),
                         secondaryFocused = face("button_secondary_focused");
    const platform::Rgba primary = face("button_primary_normal"), primaryFocused = face("button_primary_focused");
    EXPECT_GE(apart(secondary, secondaryFocused), 60) << "the parchment button's focused face";
    EXPECT_GE(apart(primary, primaryFocused), 60) << "the lapis button's focused face";
    EXPECT_GE(apart(secondaryFocused, primary), 200) << "a focused parchment face is no lapis one";
}

// A greyed button the keys stand on wears the focused gold ring round its
// greyed face: the ring says where the keys are, the face that it cannot
// be pressed.
TEST_F(SpriteFiles, AGreyedFocusedButtonWearsTheRingRoundItsGreyedFace) {
    const char* content = std::getenv("VELLMARK_CONTENT");
    if (!content || !std::filesystem::exists(std::filesystem::path(content) / "art"))
        GTEST_SKIP() << "no built content";
    auto read = [&](const std::string& name) {
        platform::Image image;
        std::string error;
        EXPECT_TRUE(ReadPng(std::string(content) + "/art/ui/" + name + ".png", image, error)) << error;
        return image;
    };
    // Alpha counts here, so a clear pixel and an opaque one of the same colour lie 255 apart.
    auto apart = [](platform::Rgba a, platform::Rgba b) {
        return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b)) +
               std::abs(int(a.a) - int(b.a));
    };
    for (const std::string kind : {"button_primary", "button_secondary", "icon_button"}) {
        SCOPED_TRACE(kind);
        const platform::Image greyedFocus = read(kind + "_disabled_focused"), greyed = read(kind + "_disabled"),
                              focused = read(kind + "_focused");
        ASSERT_GT(greyedFocus.width, 0);
        ASSERT_EQ(greyedFocus.width, greyed.width);
        ASSERT_EQ(greyedFocus.height, focused.height);
        const int x = greyedFocus.width / 2;
        // The face, between the label's middle and the upper rim.
        const int faceY = greyedFocus.height * 40 / 112;
        EXPECT_LE(apart(greyedFocus.At(x, faceY), greyed.At(x, faceY)), 12) << "the face is the greyed one";
        // The ring's middle along the top edge.
        const int ringY = greyedFocus.height * 6 / 112;
        EXPECT_LE(apart(greyedFocus.At(x, ringY), focused.At(x, ringY)), 12) << "the ring is the focused one";
        // Shows that the sampled pixel tells ring from no ring; without it the match above could
        // hold on a spot where both pictures look alike.
        EXPECT_GE(apart(greyedFocus.At(x, ringY), greyed.At(x, ringY)), 200) << "the greyed look has no ring there";
    }
}

// A resource's icon set beside its figure is drawn at the letters' size,
// picture and all: an icon whose drawing leaves much of its picture's
// height empty reads smaller than its neighbours and sits low on the line.
TEST_F(SpriteFiles, ResourceIconsBesideFiguresFillTheirPicturesHeight) {
    const char* content = std::getenv("VELLMARK_CONTENT");
    if (!content || !std::filesystem::exists(std::filesystem::path(content) / "art"))
        GTEST_SKIP() << "no built content";
    for (const char* name :
         {"ui/coin", "ui/diamond", "cards/steel", "cards/silk", "cards/fur", "cards/truffle", "cards/jade", "shop/gold",
          "shop/gold_ingot", "shop/dark_soul", "shop/fame", "shop/honor"}) {
        SCOPED_TRACE(name);
        platform::Image image;
        std::string error;
        ASSERT_TRUE(ReadPng(std::string(content) + "/art/" + name + ".png", image, error)) << error;
        // Starting values are crossed over, so a picture with nothing visible leaves bottom below
        // top and fails the assertion instead of yielding a height.
        int top = image.height, bottom = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y).a > 25) {
                    // Pixels with an alpha of 25 or less, about a tenth of full, do not count, so
                    // a faint halo cannot make an icon seem taller.
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << "nothing drawn";
        // Both end rows are included, hence the + 1. At 64 rows the limit is 44.8: drawing on rows
        // 8 to 52 makes 45 and passes, one row fewer fails.
        EXPECT_GE(float(bottom - top + 1), 0.7f * float(image.height))
            << "drawn over " << bottom - top + 1 << " of " << image.height << " rows";
    }
}

TEST_F(SpriteFiles, ShippedImagesLoadByNameAsSpritesOverTheirTextures) {
    const char* content = std::getenv("VELLMARK_CONTENT");
    if (!content || !Resources::Mount(content)) GTEST_SKIP() << "no built content";
    // The loaders have to be registered before the first Load, which finds a resource by type and
    // by a name without its extension.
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

// Textures made before their display closed are drawn on the next display
// with their own pixels: the new display counts its ids afresh, and an old
// id would name whatever texture came first there.
TEST_F(SpriteFiles, TexturesFollowTheDrawingDeviceToTheNextDisplay) {
    const platform::Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    Sprite* kept = SolidSprite(red, 4, 4, 4);  // keeps its pixels
    // Remembered to prove later that the id really is given out twice; otherwise the test could
    // pass without meeting the clash.
    const platform::TextureId first = textures.back()->id;
    std::vector<uint8_t> raw;
    for (int y = 0; y < 4; ++y) {
        raw.push_back(0);
        for (int x = 0; x < 4; ++x) raw.insert(raw.end(), {blue.r, blue.g, blue.b});
    }
    const std::string png = TempPath("blue.png");
    std::vector<uint8_t> file = MakePng(4, 4, 2, raw, {}, {});
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    textures.push_back(Texture::FromFile(png));  // read again from its file
    ASSERT_TRUE(textures.back() && textures.back()->id);
    sprites.push_back(Sprite::Whole(textures.back().get(), 4));
    Sprite* fromFile = sprites.back().get();

    CloseDisplay();
    EXPECT_FALSE(kept->TextureId()) << "no device, no texture";
    OpenDisplay();
    // A fatal assertion inside OpenDisplay returns from that function alone, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());

    // Made before either old sprite is drawn, so this green texture takes the old id; a sprite
    // still holding that id would show green instead of its own colour.
    SolidSprite(green, 4, 4, 4);
    ASSERT_EQ(textures.back()->id, first) << "the new display gives out the old first id again";
    Object* left = world->CreateObject("Kept");
    // Two world units are 100 pixels on screen, so the squares are centred 100 pixels either side
    // of the middle, where the background must still show.
    left->GetTransform()->SetLocalPosition({-2, 0, 0});
    left->AddComponent<SpriteRenderer>()->SetSprite(kept);
    Object* right = world->CreateObject("From file");
    right->GetTransform()->SetLocalPosition({2, 0, 0});
    right->AddComponent<SpriteRenderer>()->SetSprite(fromFile);
    EXPECT_EQ(DrawAndRead(kWidth / 2 - 100, kHeight / 2), red);
    EXPECT_EQ(PixelAt(kWidth / 2 + 100, kHeight / 2), blue);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), (platform::Rgba{26, 26, 31, 255})) << "only they were drawn";
}

}  // namespace
}  // namespace engine::testing
