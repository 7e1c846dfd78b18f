/*
 * Checks where a canvas lies in relation to the window, the camera and the sprites, and that the
 * type registry knows the drawn types by name. The placement test compares coordinates without
 * drawing, the nesting test reads pixels back from the fixture's headless window, and the registry
 * test needs no window at all. Pixel positions rest on the fixture's scale of 50 pixels to a world
 * unit and half a pixel to a canvas unit.
 */
#include "DrawFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ContentSizeFitter.h"
#include "engine/render/GridLayout.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutElement.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"

namespace engine::testing {
namespace {

class CanvasPlacement : public DrawFixture {};

TEST_F(CanvasPlacement, TheReferenceAreaAlwaysFitsAndTheSpareSideGrows) {
    Object* c = MakeCanvas();
    auto* canvas = c->GetComponent<Canvas>();
    struct Case {
        int w, h;
        glm::vec2 size;
    };
    // The scale is the smaller of w/1920 and h/1080, and the size is the window divided by it. For
    // 800 x 600 that is 0.4167, so the height becomes 600 / 0.4167 = 1440. For 2520 x 1080 it is
    // 1, so the width grows instead.
    const Case cases[] = {
        {1920, 1080, {1920, 1080}}, {960, 540, {1920, 1080}}, {800, 600, {1920, 1440}}, {2520, 1080, {2520, 1080}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.w);
        Screen::SetSize(k.w, k.h);
        EXPECT_EQ(canvas->CanvasSize(), k.size);
        // No frame runs in this loop, so the canvas has to be placed by hand after each change of
        // size.
        canvas->Place();
        // The canvas's upper-left corner is the window's, whatever its shape.
        glm::vec3 corners[4];
        c->GetTransform()->WorldCorners(corners);
        glm::vec2 px = canvas->WorldToScreen(corners[1]);
        EXPECT_NEAR(px.x, 0, 0.01f);
        EXPECT_NEAR(px.y, 0, 0.01f);
        glm::vec2 back = canvas->ScreenToWorld(px);
        EXPECT_NEAR(back.x, corners[1].x, 1e-4f);
    }
    // Back to the fixture's size, which the numbers below assume.
    Screen::SetSize(kWidth, kHeight);
    canvas->Place();
    // 1080 canvas units are the camera's 10.8 world units.
    EXPECT_NEAR(c->GetTransform()->LossyScale().x, 0.01f, 1e-6f);

    // A moved camera carries the canvas and the pixels with it.
    Object* cam = world->CreateObject("Camera");
    cam->AddComponent<Camera>();
    cam->GetTransform()->SetLocalPosition({2, 1, 0});
    canvas->Place();
    EXPECT_EQ(glm::vec2(c->GetTransform()->Position()), glm::vec2(2, 1));
    EXPECT_EQ(cam->GetComponent<Camera>()->WorldToScreen({2, 1, 0}), glm::vec2(480, 270));
    // The camera's x of 2 sits at pixel 480, and 50 pixels further right is one unit more, hence
    // 3.
    EXPECT_EQ(cam->GetComponent<Camera>()->ScreenToWorld({530, 270}), glm::vec2(3, 1));
}

TEST_F(CanvasPlacement, ANestedCanvasThatOverridesSortingDrawsInItsOwnPlace) {
    Object* c = MakeCanvas();
    UiChild(c, "Back", {0, 0}, {400, 400})->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    Object* popup = UiChild(c, "Popup", {0, 0}, {200, 200});
    popup->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    Object* sprite = world->CreateObject("Sprite");
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    sr->SetSprite(SolidSprite({0, 255, 0, 255}, 4, 4, 1));  // four units wide, covers both
    // Order 5 lies above the parent canvas's untouched order and below the 9 that the nested
    // canvas gets later.
    sr->SetSortingOrder(5);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), {0, 255, 0, 255}));

    auto* nested = popup->AddComponent<Canvas>();
    world->Step(0.01);
    EXPECT_FALSE(nested->IsRoot());
    EXPECT_TRUE(Near(DrawAndRead(480, 270), {0, 255, 0, 255})) << "without its own sorting it draws with its parent";

    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), {0, 0, 255, 255})) << "above the sprite";
    // Back spans x from 380 to 580 and Popup from 430 to 530, so 410 meets Back alone. PixelAt
    // reads the same frame as the line above.
    EXPECT_TRUE(Near(PixelAt(410, 270), {0, 255, 0, 255})) << "while its parent stays below";
}

TEST(RenderTypes, ContentNamesEveryDrawnTypeByItsShortName) {
    Register<SpriteRenderer>();
    Register<Image>();
    Register<RawImage>();
    Register<Text>();
    Register<RectMask>();
    Register<CanvasGroup>();
    Register<Canvas>();
    Register<Camera>();
    Register<HorizontalLayout>();
    Register<VerticalLayout>();
    Register<GridLayout>();
    Register<ContentSizeFitter>();
    Register<LayoutElement>();
    // One field per type shows that its fields were registered too; a null skips that check.
    const std::pair<const char*, const char*> fields[] = {
        {"SpriteRenderer", "sortingOrder"},
        {"Image", "fillAmount"},
        {"RawImage", "texture"},
        {"Text", "rightToLeft"},
        {"RectMask", nullptr},
        {"CanvasGroup", "alpha"},
        {"Canvas", "sortingLayer"},
        {"Camera", "greyScale"},
        {"HorizontalLayout", "spacing"},
        {"VerticalLayout", "padding"},
        {"GridLayout", "cellSize"},
        {"ContentSizeFitter", "verticalFit"},
        {"LayoutElement", "ignoreLayout"},
    };
    for (auto [type, field] : fields) {
        SCOPED_TRACE(type);
        const TypeInfo* info = FindType(type);
        // Ends the whole test on an unknown name, since info is dereferenced next.
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->create);
        if (field) {
            EXPECT_TRUE(info->FindField(field));
        }
    }
}

}  // namespace
}  // namespace engine::testing
