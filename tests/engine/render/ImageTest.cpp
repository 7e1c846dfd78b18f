#include "DrawFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

constexpr platform::Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};

class ImageDrawing : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        Object* cam = world->CreateObject("Camera");
        camera = cam->AddComponent<Camera>();
        camera->SetBackground({0, 0, 0, 1});
        canvas = MakeCanvas();
    }
    Image* Box(Object* parent, glm::vec2 size, Color color = {1, 1, 1, 1}) {
        auto* image = UiChild(parent, "Box", {0, 0}, size)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    Camera* camera = nullptr;
    Object* canvas = nullptr;
};

TEST_F(ImageDrawing, SlicedFramesKeepTheirCornersUnstretched) {
    // 30 x 30 pixels: 10-pixel red corners, blue edges, a green middle.
    std::vector<uint8_t> px;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            platform::Rgba c = edgeX && edgeY     ? kRed
                               : (edgeX || edgeY) ? platform::Rgba{0, 0, 255, 255}
                                                  : platform::Rgba{0, 255, 0, 255};
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    Sprite* frame = PixelSprite(30, 30, std::move(px), 10);  // a texel is 10 canvas units
    frame->border = {10, 10, 10, 10};
    Image* image = Box(canvas, {600, 400});  // 300 x 200 pixels from (330, 170)
    image->SetSprite(frame);
    image->SetType(ImageType::Sliced);

    EXPECT_TRUE(Near(DrawAndRead(355, 195), kRed)) << "corner";
    EXPECT_TRUE(Near(PixelAt(405, 195), {0, 0, 255, 255})) << "past a 50-pixel corner lies the edge";
    EXPECT_TRUE(Near(PixelAt(605, 345), kRed)) << "opposite corner";
    EXPECT_TRUE(Near(PixelAt(480, 270), {0, 255, 0, 255})) << "middle";

    // Too small for its borders: the corners shrink and meet.
    image->GetTransform()->SetSizeDelta({100, 100});
    EXPECT_TRUE(Near(DrawAndRead(460, 250), kRed));

    // A sliced world sprite keeps its corners in world units (a texel is a
    // tenth of a unit, five pixels): six by four units from (330, 170).
    image->SetEnabled(false);
    Object* o = world->CreateObject("Sliced");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(frame);
    sr->SetDrawMode(SpriteDrawMode::Sliced);
    sr->SetSize({6, 4});
    EXPECT_TRUE(Near(DrawAndRead(355, 195), kRed));
    EXPECT_TRUE(Near(PixelAt(405, 195), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(480, 270), {0, 255, 0, 255}));
}

TEST_F(ImageDrawing, EnvelopedImagesFillTheirBoxAndCropTheOverflow) {
    // Four columns, red, white, white, red: a box of the picture's height
    // but half its width shows only the white middle, unstretched.
    std::vector<uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            platform::Rgba c = x == 0 || x == 3 ? kRed : kWhite;
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    Image* image = Box(canvas, {200, 200});  // 100 x 100 pixels from (430, 220)
    image->SetSprite(PixelSprite(4, 2, std::move(px), 1));
    image->SetEnvelopeAspect(true);
    EXPECT_TRUE(Near(DrawAndRead(435, 270), kWhite)) << "the red edge is cropped away";
    EXPECT_TRUE(Near(PixelAt(525, 270), kWhite));
    EXPECT_TRUE(Near(PixelAt(480, 225), kWhite)) << "the box is filled to its top";
    image->SetEnvelopeAspect(false);
    EXPECT_TRUE(Near(DrawAndRead(435, 270), kRed)) << "stretched, the edge shows";
}

TEST_F(ImageDrawing, ARawImageStretchesItsTextureAndRedrawsWhenItChanges) {
    // Two texels, red then white, over a 300 x 100 box (150 x 50 pixels from (405, 245)).
    textures.push_back(Texture::FromPixels(2, 1, {255, 0, 0, 255, 255, 255, 255, 255}));
    Texture* halves = textures.back().get();
    textures.push_back(Texture::FromPixels(1, 1, {0, 0, 255, 255}));
    Texture* blue = textures.back().get();
    auto* raw = UiChild(canvas, "Picture", {0, 0}, {300, 100})->AddComponent<RawImage>();

    EXPECT_TRUE(Near(DrawAndRead(480, 270), kWhite)) << "with no texture it is a plain box of its colour";
    raw->SetTexture(halves);
    EXPECT_EQ(raw->GetTexture(), halves);
    EXPECT_TRUE(Near(DrawAndRead(420, 270), kRed)) << "left half";
    EXPECT_TRUE(Near(PixelAt(540, 270), kWhite)) << "right half";
    EXPECT_TRUE(Near(PixelAt(480, 300), kBlack)) << "nothing below the box";
    raw->SetTexture(blue);
    EXPECT_TRUE(Near(DrawAndRead(420, 270), {0, 0, 255, 255}));
    raw->SetColor({1, 0, 0, 1});
    EXPECT_TRUE(Near(DrawAndRead(420, 270), kBlack)) << "tinted red, blue has nothing left";
}

TEST_F(ImageDrawing, TiledImagesRepeatTheSpriteAtItsOwnSize) {
    // 4 x 1 pixels: red, red, blue, blue; 40 canvas units (20 pixels) a tile.
    std::vector<uint8_t> px;
    for (int x = 0; x < 4; ++x) px.insert(px.end(), {uint8_t(x < 2 ? 255 : 0), 0, uint8_t(x < 2 ? 0 : 255), 255});
    Image* image = Box(canvas, {160, 40});  // four tiles over pixels 440..520
    image->SetSprite(PixelSprite(4, 1, std::move(px), 10));
    image->SetType(ImageType::Tiled);
    system->Render(*world, {kWidth, kHeight}, true);
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_TRUE(Near(PixelAt(440 + tile * 20 + 4, 270), kRed, 40));
        EXPECT_TRUE(Near(PixelAt(440 + tile * 20 + 15, 270), {0, 0, 255, 255}, 40));
    }
}

TEST_F(ImageDrawing, FillAmountShowsPartOfTheImage) {
    // The box covers pixels x 380..580 and y 220..320.
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<int, int>> filled, empty;
    };
    const Case cases[] = {
        {"a quarter from the left", FillMethod::Horizontal, 0, 0.25f, {{400, 270}}, {{460, 270}, {560, 270}}},
        {"a quarter from the right", FillMethod::Horizontal, 1, 0.25f, {{560, 270}}, {{400, 270}, {500, 270}}},
        {"half from the bottom", FillMethod::Vertical, 0, 0.5f, {{480, 300}}, {{480, 240}}},
        {"a quarter clockwise from the top",
         FillMethod::Radial360,
         2,
         0.25f,
         {{530, 245}},
         {{430, 245}, {530, 295}, {430, 295}}},
        {"three quarters clockwise from the top",
         FillMethod::Radial360,
         2,
         0.75f,
         {{530, 245}, {530, 295}, {430, 295}},
         {{430, 245}}},
        {"nothing", FillMethod::Horizontal, 0, 0, {}, {{400, 270}, {560, 270}}},
    };
    Image* image = Box(canvas, {400, 200});
    image->SetType(ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        system->Render(*world, {kWidth, kHeight}, true);
        frameValid = false;
        for (auto [x, y] : c.filled) EXPECT_TRUE(Near(PixelAt(x, y), kWhite)) << x << "," << y;
        for (auto [x, y] : c.empty) EXPECT_TRUE(Near(PixelAt(x, y), kBlack)) << x << "," << y;
    }
}

// The mesh lies about the pivot: a new pivot of the same size (a row turned
// for a right-to-left language after it was first drawn) draws the image
// where its rectangle now stands.
TEST_F(ImageDrawing, ANewPivotMovesTheDrawnImage) {
    Image* image = Box(canvas, {200, 200}, {1, 0, 0, 1});  // pixels 430..530 by 220..320
    EXPECT_TRUE(Near(DrawAndRead(450, 270), kRed));
    EXPECT_TRUE(Near(PixelAt(550, 270), kBlack));
    image->GetTransform()->SetPivot({0, 0.5f});  // now 480..580
    EXPECT_TRUE(Near(DrawAndRead(550, 270), kRed)) << "drawn where the rectangle now stands";
    EXPECT_TRUE(Near(PixelAt(450, 270), kBlack)) << "and no longer where it stood";
}

TEST_F(ImageDrawing, MasksClipDrawingAndPointerToTheirRectangle) {
    Object* mask = UiChild(canvas, "Mask", {0, 0}, {200, 200});  // pixels 430..530
    mask->AddComponent<RectMask>();
    Image* inside = Box(mask, {600, 600}, {1, 0, 0, 1});
    Object* inner = UiChild(mask, "Inner", {100, 0}, {200, 200});  // a second mask, pixels 480..580
    inner->AddComponent<RectMask>();
    Box(inner, {600, 600}, {0, 0, 1, 1});

    EXPECT_TRUE(Near(DrawAndRead(450, 270), kRed));
    EXPECT_TRUE(Near(PixelAt(500, 270), {0, 0, 255, 255})) << "inside both masks";
    EXPECT_TRUE(Near(PixelAt(540, 270), kBlack)) << "inside the inner mask only";
    EXPECT_TRUE(Near(PixelAt(420, 270), kBlack));
    EXPECT_TRUE(Near(PixelAt(480, 210), kBlack));

    Canvas* c = canvas->GetComponent<Canvas>();
    EXPECT_TRUE(inside->HitTest(c->ScreenToWorld({450, 270})));
    EXPECT_FALSE(inside->HitTest(c->ScreenToWorld({420, 270})));

    mask->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(Near(DrawAndRead(420, 270), kRed));
}

// A picture cut by a mask blends between its texels as the uncut picture
// does: a 2 x 2 checker scaled a hundredfold shows greys between its
// squares, not blocks, wherever the mask lets it through, in any mask.
TEST_F(ImageDrawing, MaskedPicturesBlendTheirTexelsAsUncutOnesDo) {
    std::vector<uint8_t> px;
    for (platform::Rgba c : {kBlack, kWhite, kWhite, kBlack}) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Sprite* checker = PixelSprite(2, 2, std::move(px), 1);
    Image* uncut = Box(canvas, {400, 400});  // 200 x 200 pixels, 380..580 by 170..370
    uncut->SetSprite(checker);
    system->Render(*world, {kWidth, kHeight}, true);
    const platform::Image want = display->ReadPixels();
    const platform::Rgba middle = want.At(480, 220);
    ASSERT_GT(middle.r, 60) << "the uncut picture blends";
    ASSERT_LT(middle.r, 196);
    uncut->SetEnabled(false);

    struct Case {
        const char* what;
        glm::vec2 at, size;  // the mask, in canvas units
    } cases[] = {
        {"a mask inside the picture", {0, 0}, {300, 300}},
        {"a mask over its right half", {150, 0}, {200, 500}},
        {"a mask half a pixel short of it", {0, 0}, {399, 399}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* mask = UiChild(canvas, "Mask", c.at, c.size);
        mask->AddComponent<RectMask>();
        Image* cut = Box(mask, {400, 400});
        cut->SetSprite(checker);
        cut->GetTransform()->SetAnchoredPosition(-c.at);  // where the uncut one stood
        system->Render(*world, {kWidth, kHeight}, true);
        const platform::Image got = display->ReadPixels();
        // Within the mask, leaving out its outermost pixels.
        const int x0 = 480 + int(c.at.x - c.size.x / 2) / 2 + 2, x1 = 480 + int(c.at.x + c.size.x / 2) / 2 - 2;
        const int y0 = std::max(172, 270 - int(c.size.y / 4) + 2), y1 = std::min(368, 270 + int(c.size.y / 4) - 2);
        int wrong = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = std::max(382, x0); x < std::min(578, x1); ++x)
                if (!Near(got.At(x, y), want.At(x, y), 12) && wrong++ < 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << int(got.At(x, y).r) << " against "
                                  << int(want.At(x, y).r);
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(Near(got.At(x0 - 6, 270), kBlack)) << "the mask still clips";
        mask->SetActive(false);
    }
}

TEST_F(ImageDrawing, GroupAlphaMultipliesDownTheTree) {
    Object* outer = UiChild(canvas, "Outer", {0, 0}, {400, 400});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    Object* inner = UiChild(outer, "Inner", {0, 0}, {400, 400});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    Box(inner, {400, 400});

    outerGroup->SetAlpha(0.5f);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), {128, 128, 128, 255}));
    innerGroup->SetAlpha(0.5f);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), {64, 64, 64, 255}));
    outerGroup->SetAlpha(0);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kBlack));

    EXPECT_TRUE(CanvasGroup::AllowsRaycast(inner));
    outerGroup->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycast(inner));
}

TEST_F(ImageDrawing, GreyDrawingGreysColoursAndTextures) {
    Sprite* red = SolidSprite(kRed);
    Image* tinted = Box(canvas, {200, 200}, {1, 0, 0, 1});
    tinted->GetTransform()->SetAnchoredPosition({-300, 0});  // pixels around (330, 270)
    Image* textured = Box(canvas, {200, 200});
    textured->SetSprite(red);  // around (480, 270)
    Object* s = world->CreateObject("Sprite");
    s->GetTransform()->SetLocalPosition({3, 0, 0});  // around (630, 270)
    s->AddComponent<SpriteRenderer>()->SetSprite(SolidSprite(kRed, 4, 4, 4));

    const platform::Rgba grey{76, 76, 76, 255};
    textured->SetGreyed(true);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), grey)) << "a greyed image swaps in the grey texture";
    EXPECT_TRUE(Near(PixelAt(330, 270), kRed)) << "only that image";

    textured->SetGreyed(false);
    camera->SetGreyScale(true);
    EXPECT_TRUE(Near(DrawAndRead(330, 270), grey));
    EXPECT_TRUE(Near(PixelAt(480, 270), grey));
    EXPECT_TRUE(Near(PixelAt(630, 270), grey));
}

TEST_F(ImageDrawing, MirroredPicturesDrawAsTheUprightOneTurnedOver) {
    // Eight texels of their own colour, some half clear, over a grey
    // backdrop: any cut, smear or lost blending shows against the upright
    // drawing turned about the picture's centre (480, 270).
    std::vector<uint8_t> px;
    const platform::Rgba texels[8] = {{255, 0, 0, 255},   {0, 255, 0, 128},   {0, 0, 255, 255},     {255, 255, 0, 255},
                                      {0, 255, 255, 128}, {255, 0, 255, 255}, {255, 255, 255, 255}, {255, 128, 0, 128}};
    for (const platform::Rgba& c : texels) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Sprite* picture = PixelSprite(4, 2, px, 1);
    Sprite* framed = PixelSprite(4, 2, std::move(px), 1);
    Box(canvas, {1920, 1080}, {0.3f, 0.3f, 0.3f, 1});

    // Each is 200 x 100 pixels, 380..580 by 220..320.
    Image* simple = Box(canvas, {400, 200});
    simple->SetSprite(picture);
    Image* sliced = Box(canvas, {400, 200});
    framed->border = {1, 0, 1, 0};  // a column either side, 50 pixels wide
    sliced->SetSprite(framed);
    sliced->SetType(ImageType::Sliced);
    Object* world2d = world->CreateObject("Sprite");
    auto* sprite = world2d->AddComponent<SpriteRenderer>();
    sprite->SetSprite(picture);
    // Under a mask that keeps the middle 150 x 76 pixels, 405..555 by
    // 232..308: the mask is turned with the picture, so the clipped drawing
    // still matches the turned one, but for the mask's outermost pixels,
    // where the cut may round to the other side when turned over.
    Object* mask = UiChild(canvas, "Mask", {0, 0}, {300, 152});
    mask->AddComponent<RectMask>();
    Image* masked = Box(mask, {400, 200});
    masked->SetSprite(picture);
    struct Subject {
        const char* name;
        Component* drawn;
        Transform* turned;
    } subjects[] = {{"image", simple, simple->GetTransform()},
                    {"sliced image", sliced, sliced->GetTransform()},
                    {"sprite", sprite, world2d->GetTransform()},
                    {"masked image", masked, mask->GetTransform()}};
    struct Turn {
        const char* name;
        glm::vec3 scale;
    } turns[] = {{"across", {-1, 1, 1}}, {"upside down", {1, -1, 1}}, {"both ways", {-1, -1, 1}}};

    auto snapshot = [&] {
        system->Render(*world, {kWidth, kHeight}, true);
        return display->ReadPixels();
    };
    for (const Subject& shown : subjects) {
        for (const Subject& other : subjects) other.drawn->SetEnabled(&other == &shown);
        shown.turned->SetLocalScale({1, 1, 1});
        const platform::Image upright = snapshot();
        for (const Turn& turn : turns) {
            shown.turned->SetLocalScale(turn.scale);
            const platform::Image turned = snapshot();
            int wrong = 0;
            for (int y = 200; y < 340; ++y)
                for (int x = 360; x < 600; ++x) {
                    if (&shown == &subjects[3] && (x == 405 || x == 554 || y == 232 || y == 307)) continue;
                    int ux = turn.scale.x < 0 ? kWidth - 1 - x : x, uy = turn.scale.y < 0 ? kHeight - 1 - y : y;
                    const platform::Rgba got = turned.At(x, y), want = upright.At(ux, uy);
                    if (!Near(got, want, 8) && wrong++ < 3)
                        ADD_FAILURE() << shown.name << " " << turn.name << " at " << x << "," << y << ": " << int(got.r)
                                      << "," << int(got.g) << "," << int(got.b) << " against " << int(want.r) << ","
                                      << int(want.g) << "," << int(want.b);
                }
            EXPECT_EQ(wrong, 0) << shown.name << " " << turn.name;
            if (&shown == &subjects[3]) {
                EXPECT_TRUE(Near(turned.At(390, 230), {76, 76, 76, 255}, 8)) << "the mask still clips " << turn.name;
            }
        }
    }
    // A sprite flipped by its renderer rather than by its scale.
    for (const Subject& other : subjects) other.drawn->SetEnabled(other.drawn == sprite);
    sprite->GetTransform()->SetLocalScale({1, 1, 1});
    const platform::Image upright = snapshot();
    sprite->SetFlipX(true);
    const platform::Image flipped = snapshot();
    int wrong = 0;
    for (int y = 200; y < 340; ++y)
        for (int x = 360; x < 600; ++x) wrong += !Near(flipped.At(x, y), upright.At(kWidth - 1 - x, y), 8);
    EXPECT_EQ(wrong, 0) << "flipped sprite";
}

}  // namespace
}  // namespace engine::testing
