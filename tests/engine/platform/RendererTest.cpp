/*
 * Draws into small headless displays and compares the pixels read back with colours worked out by
 * hand. Tests hand vertices and indices to the Renderer, which gathers them into batches by
 * texture and blend mode; ReadPixels must include draws that are still waiting, as tests call it
 * without a Flush. Blend mode and clip stay set until changed. Other tests compare whole frames
 * byte by byte, send a picture through a PNG file, and draw quads through DrawQuadsDirect instead
 * of DrawTriangles.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DirectDraw.h"
#include "engine/platform/Display.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {
namespace {

constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};

// Corners run clockwise from the top left, the order kQuad expects: its two triangles share the
// diagonal from corner 0 to corner 2. The texture coordinates cover the whole texture.
std::array<Vertex, 4> QuadVertices(float x, float y, float w, float h, Rgba color) {
    return {Vertex{x, y, 0, 0, color}, Vertex{x + w, y, 1, 0, color}, Vertex{x + w, y + h, 1, 1, color},
            Vertex{x, y + h, 0, 1, color}};
}

class HeadlessDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = Display::Open({.width = 64, .height = 64, .headless = true}, error);
        ASSERT_TRUE(display) << error;
        renderer = &display->GetRenderer();
        renderer->Clear({0, 0, 0, 255});
    }

    // The default colour has to leave texels as they are, because tests compare textured quads
    // with the raw texel values.
    void Quad(TextureId texture, float x, float y, float w, float h, Rgba color = {}) {
        auto v = QuadVertices(x, y, w, h, color);
        renderer->DrawTriangles(texture, v, kQuad);
    }

    // Four quadrants of 8x8 texels: red, green / blue, white.
    TextureId Checker() {
        const Rgba quadrant[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        std::vector<uint8_t> px;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Integer division picks the quadrant: x = 12, y = 3 gives 0 * 2 + 1 = 1, green; x
                // = 3, y = 12 gives 1 * 2 + 0 = 2, blue.
                const Rgba c = quadrant[(y / 8) * 2 + x / 8];
                px.insert(px.end(), {c.r, c.g, c.b, c.a});
            }
        return renderer->CreateTexture(16, 16, px.data(), false);
    }

    std::unique_ptr<Display> display;
    // Belongs to the display, so it is valid just as long as `display` is.
    Renderer* renderer = nullptr;
};

TEST_F(HeadlessDrawing, ColouredAndTexturedTrianglesLandWhereTheyAreDrawn) {
    EXPECT_EQ(display->DrawableSize(), (PixelSize{64, 64}));
    Quad({}, 0, 0, 32, 64, {200, 10, 20, 255});
    // 16 texels over 32 pixels make two pixels per texel: frame pixel (56, 8) lies at (24, 8)
    // inside the quad and reads texel (12, 4), in the green quadrant.
    Quad(Checker(), 32, 0, 32, 32);
    Image frame = display->ReadPixels();

    EXPECT_EQ(frame.At(10, 40), (Rgba{200, 10, 20, 255}));
    EXPECT_EQ(frame.At(40, 8), (Rgba{255, 0, 0, 255}));   // texel 0,0
    EXPECT_EQ(frame.At(56, 8), (Rgba{0, 255, 0, 255}));   // texel 1,0
    EXPECT_EQ(frame.At(40, 24), (Rgba{0, 0, 255, 255}));  // texel 0,1
    EXPECT_EQ(frame.At(56, 24), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(frame.At(48, 48), (Rgba{0, 0, 0, 255}));  // untouched
}

TEST_F(HeadlessDrawing, VertexColourTintsTheTexture) {
    const uint8_t white[] = {255, 255, 255, 255};
    Quad(renderer->CreateTexture(1, 1, white), 0, 0, 64, 64, {255, 128, 0, 255});
    const Rgba c = display->ReadPixels().At(30, 30);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_EQ(c.b, 0);
}

TEST_F(HeadlessDrawing, BlendModesAndClip) {
    renderer->Clear({100, 100, 100, 255});
    renderer->SetBlend(BlendMode::Normal);
    Quad({}, 0, 0, 32, 64, {200, 0, 0, 128});
    renderer->SetBlend(BlendMode::Additive);
    Quad({}, 32, 0, 32, 32, {100, 0, 0, 255});
    const uint8_t grey[] = {50, 50, 50, 255};
    Quad(renderer->CreateTexture(1, 1, grey), 32, 32, 32, 32);
    renderer->SetBlend(BlendMode::Normal);
    renderer->SetClip(PixelRect{0, 0, 64, 16});
    Quad({}, 0, 0, 64, 64, {0, 0, 255, 255});
    renderer->SetClip(std::nullopt);
    Image frame = display->ReadPixels();

    // Alpha 128 of 255 mixes about half and half: red is 200 * 0.502 + 100 * 0.498 = 150, green is
    // 0 + 100 * 0.498 = 50.
    const Rgba half = frame.At(10, 40);
    EXPECT_NEAR(half.r, 150, 2);  // halfway between 100 and 200
    EXPECT_NEAR(half.g, 50, 2);
    EXPECT_EQ(frame.At(50, 20), (Rgba{200, 100, 100, 255}));  // added on
    EXPECT_EQ(frame.At(50, 50), (Rgba{150, 150, 150, 255}));  // texels added on
    EXPECT_EQ(frame.At(10, 8), (Rgba{0, 0, 255, 255}));       // inside the clip
    EXPECT_NE(frame.At(10, 20), (Rgba{0, 0, 255, 255}));      // outside it
}

TEST_F(HeadlessDrawing, ConsecutiveDrawsOfOneStateShareABatch) {
    const TextureId a = Checker(), b = Checker();
    renderer->ResetStats();
    Quad(a, 0, 0, 8, 8);
    Quad(a, 8, 0, 8, 8);
    Quad(a, 16, 0, 8, 8);
    renderer->Flush();
    EXPECT_EQ(renderer->GetStats().batches, 1);
    EXPECT_EQ(renderer->GetStats().triangles, 6);

    // The first draw makes one batch, the new texture a second and the new blend a third. The last
    // quad is cut by the clip but keeps texture and blend, so it joins the third.
    renderer->ResetStats();
    Quad(a, 0, 0, 8, 8);
    Quad(b, 8, 0, 8, 8);  // new texture
    renderer->SetBlend(BlendMode::Additive);
    Quad(b, 16, 0, 8, 8);  // new blend
    renderer->SetClip(PixelRect{0, 0, 20, 4});
    Quad(b, 16, 0, 8, 8);  // a clip alone does not split it
    renderer->Flush();
    EXPECT_EQ(renderer->GetStats().batches, 3);
}

TEST_F(HeadlessDrawing, ClipCutsTrianglesAndKeepsTheirTexels) {
    // The checker quad spans the whole frame; the clip keeps its middle band.
    renderer->SetClip(PixelRect{16, 20, 32, 24});
    // 64 pixels over 16 texels make four pixels per texel. Pixel (44, 40) reads texel (11, 10),
    // white, just as it would without the clip, so corners made by the cut need texture
    // coordinates to match their new places.
    Quad(Checker(), 0, 0, 64, 64);
    renderer->SetClip(std::nullopt);
    Image frame = display->ReadPixels();
    EXPECT_EQ(frame.At(20, 24), (Rgba{255, 0, 0, 255}));      // red texel, kept
    EXPECT_EQ(frame.At(44, 40), (Rgba{255, 255, 255, 255}));  // white texel, kept
    EXPECT_EQ(frame.At(8, 24), (Rgba{0, 0, 0, 255}));         // left of the clip
    EXPECT_EQ(frame.At(20, 10), (Rgba{0, 0, 0, 255}));        // above it
    EXPECT_EQ(frame.At(50, 50), (Rgba{0, 0, 0, 255}));        // below and right
    // A quad wholly outside adds nothing to draw.
    renderer->ResetStats();
    renderer->SetClip(PixelRect{0, 0, 4, 4});
    Quad({}, 30, 30, 8, 8);
    renderer->Flush();
    EXPECT_EQ(renderer->GetStats().triangles, 0);
}

TEST_F(HeadlessDrawing, SecondQuadInABatchUsesItsOwnVertices) {
    // Indices of a later draw must be moved past the earlier draw's vertices.
    Quad({}, 0, 0, 8, 8, {255, 0, 0, 255});
    // This draw's indices 0 to 3 must become 4 to 7 in the shared batch; unmoved, they would draw
    // the red quad again and leave (44, 44) black.
    Quad({}, 40, 40, 8, 8, {0, 255, 0, 255});
    Image frame = display->ReadPixels();
    EXPECT_EQ(frame.At(44, 44), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(4, 4), (Rgba{255, 0, 0, 255}));
}

TEST_F(HeadlessDrawing, BadInputDrawsNothing) {
    const TextureId t = Checker();
    renderer->DestroyTexture(t);
    EXPECT_FALSE(renderer->IsAlive(t));
    EXPECT_EQ(renderer->TextureSize(t), (PixelSize{}));
    Quad(t, 0, 0, 64, 64);
    auto v = QuadVertices(0, 0, 64, 64, {255, 0, 0, 255});
    // There are four vertices, so index 7 points past them; the draw must be dropped rather than
    // read beyond the array.
    const uint32_t pastTheEnd[] = {0, 1, 7};
    renderer->DrawTriangles({}, v, pastTheEnd);
    EXPECT_EQ(display->ReadPixels().At(20, 40), (Rgba{0, 0, 0, 255}));
    // The slot is reused, but the old id stays dead.
    const TextureId again = Checker();
    // If an id were the bare slot number, `t` would now name the new texture, and old handles
    // would draw the wrong picture.
    EXPECT_TRUE(renderer->IsAlive(again));
    EXPECT_FALSE(renderer->IsAlive(t));
}

TEST(HeadlessDisplay, SameDrawingGivesIdenticalBytes) {
    // Each call opens a display of its own and closes it on return, so the second frame cannot
    // lean on the first. Part-transparent texels, slanted edges and additive blending bring in
    // rounding, which has to come out the same both times.
    auto draw = [] {
        std::string error;
        auto display = Display::Open({.width = 48, .height = 32, .headless = true}, error);
        Renderer& r = display->GetRenderer();
        r.Clear({10, 20, 30, 255});
        const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 0, 60};
        const TextureId t = r.CreateTexture(2, 2, px, true);
        std::array<Vertex, 3> tri{Vertex{3, 2, 0, 0, {255, 255, 255, 255}}, Vertex{45, 9, 1, 0, {255, 200, 100, 200}},
                                  Vertex{11, 30, 0.5f, 1, {90, 255, 255, 255}}};
        const uint32_t idx[] = {0, 1, 2};
        r.DrawTriangles(t, tri, idx);
        r.SetBlend(BlendMode::Additive);
        r.DrawTriangles({}, tri, idx);
        return display->ReadPixels().rgba;
    };
    const auto first = draw();
    EXPECT_EQ(first, draw());
}

TEST(HeadlessDisplay, PngRoundTrip) {
    std::string error;
    auto display = Display::Open({.width = 16, .height = 8, .headless = true}, error);
    Renderer& r = display->GetRenderer();
    r.Clear({0, 0, 0, 255});
    std::array<Vertex, 4> v = QuadVertices(0, 0, 8, 8, {250, 120, 30, 255});
    r.DrawTriangles({}, v, kQuad);
    const auto path =
        (std::filesystem::temp_directory_path() / ("vm_frame_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(display->SavePng(path, error)) << error;

    const TextureId loaded = r.LoadTexture(path, error, false);
    // Deleted before the check, because a failed ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(r.TextureSize(loaded), (PixelSize{16, 8}));
    // Wipes the quad drawn earlier; without this, its pixels would satisfy the checks below even
    // if the loaded texture drew nothing.
    r.Clear({0, 0, 0, 255});
    v = QuadVertices(0, 0, 16, 8, {255, 255, 255, 255});
    r.DrawTriangles(loaded, v, kQuad);
    Image frame = display->ReadPixels();
    EXPECT_EQ(frame.At(4, 4), (Rgba{250, 120, 30, 255}));
    EXPECT_EQ(frame.At(12, 4), (Rgba{0, 0, 0, 255}));

    EXPECT_FALSE(r.LoadTexture("/nonexistent/picture.png", error));
    EXPECT_NE(error.find("picture.png"), std::string::npos);
}

TEST(HeadlessDisplay, DirectQuadsDrawTheTexture) {
    std::string error;
    auto display = Display::Open({.width = 32, .height = 32, .headless = true}, error);
    Renderer& r = display->GetRenderer();
    r.Clear({0, 0, 0, 255});
    const uint8_t px[] = {0, 200, 0, 255};
    const TextureId t = r.CreateTexture(1, 1, px, false);
    // The quads cover 0 to 10 and 20 to 30 on both axes, so (15, 15) falls in the gap and must
    // stay black.
    const platform::Quad quads[] = {{0, 0, 10, 10}, {20, 20, 10, 10}};
    DrawQuadsDirect(r, t, quads);
    Image frame = display->ReadPixels();
    EXPECT_EQ(frame.At(5, 5), (Rgba{0, 200, 0, 255}));
    EXPECT_EQ(frame.At(25, 25), (Rgba{0, 200, 0, 255}));
    EXPECT_EQ(frame.At(15, 15), (Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::platform
