/*
 * Checks which of several overlapping things ends up on top, when a frame is drawn at all, and
 * that changes show in the next one. Most tests stack solid colours at the window's centre and
 * read a pixel back, so the colour tells which one won. DrawAndRead reads a fresh frame each time,
 * while the tests of skipped frames go by the result of Render, which tells whether it drew.
 */
#include "DrawFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

// Near compares red, green and blue within 3 steps and ignores alpha.
constexpr platform::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class DrawOrder : public DrawFixture {
protected:
    // A one-unit square sprite (50 pixels) at the window's centre.
    SpriteRenderer* Square(const char* name, platform::Rgba c, int layer, int order, float z) {
        Object* o = world->CreateObject(name);
        o->GetTransform()->SetLocalPosition({0, 0, z});
        auto* s = o->AddComponent<SpriteRenderer>();
        // Four pixels at 4 per unit make one unit. The helper's default of 100 per unit would give
        // a square only two window pixels wide.
        s->SetSprite(SolidSprite(c, 4, 4, 4));
        s->SetSortingLayer(layer);
        s->SetSortingOrder(order);
        return s;
    }
};

TEST_F(DrawOrder, SpritesSortByLayerThenOrderThenDepthThenCreation) {
    struct Case {
        const char* what;
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        platform::Rgba top;
    };
    // The first two rows set each key against the ones after it: A's layer 1 with order -5 must
    // beat B's layer 0 with order 9. A is created first, so red on top cannot come from the rule
    // for ties.
    const Case cases[] = {
        {"higher layer wins over order", 1, -5, 0, 0, 9, 0, kRed},
        {"higher order wins over depth", 0, 2, 5, 0, 1, -5, kRed},
        {"smaller z is nearer", 0, 0, 1, 0, 0, -1, kBlue},
        {"a tie goes to the later one", 0, 0, 0, 0, 0, 0, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = Square("A", kRed, c.layerA, c.orderA, c.zA);
        auto* b = Square("B", kBlue, c.layerB, c.orderB, c.zB);
        EXPECT_TRUE(Near(DrawAndRead(480, 270), c.top));
        // Squares left over would take part in the next case's order, so both are destroyed and
        // the world is stepped once before going round.
        Object::Destroy(a->GetObject());
        Object::Destroy(b->GetObject());
        world->Step(0.01);
    }
}

TEST_F(DrawOrder, CanvasesSortWithSpritesAndSiblingsDrawInHierarchyOrder) {
    Object* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    Object* first = UiChild(canvasObject, "First", {0, 0}, {200, 200});
    first->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    Object* second = UiChild(canvasObject, "Second", {0, 0}, {200, 200});
    second->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kBlue)) << "the later sibling is on top";

    // Moving Second to the front of the list makes First the later sibling, so red comes out on
    // top.
    second->SetSiblingIndex(0);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kRed));

    // A sprite of a higher order covers the canvas; lowering it uncovers.
    SpriteRenderer* green = Square("Green", {0, 255, 0, 255}, 0, 1, 0);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), platform::Rgba{0, 255, 0, 255}));
    // Order 2 lifts the whole canvas over the sprite's 1, and red shows because the order of its
    // children is kept.
    canvas->SetSortingOrder(2);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kRed));
    (void)green;
}

TEST_F(DrawOrder, ManySpritesOfOneTextureGoOutAsOneRun) {
    Sprite* sprite = SolidSprite(kRed);
    for (int i = 0; i < 200; ++i) {
        Object* o = world->CreateObject("S");
        // Columns run from -3 to 2.7 and rows from -1.5 to 1.2, well inside the window's 19.2 by
        // 10.8 units. Depth cycles through 0 to 6, so the sorted order differs from the order of
        // creation.
        o->GetTransform()->SetLocalPosition({float(i % 20) * 0.3f - 3, float(i / 20) * 0.3f - 1.5f, float(i % 7)});
        o->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    ASSERT_TRUE(Draw());
    EXPECT_EQ(system->GetStats().drawables, 200);
    // Sorting by depth must not split the run, as all 200 share one texture.
    EXPECT_EQ(system->GetStats().submits, 1);
}

TEST_F(DrawOrder, AStillWorldIsDrawnOnceAndAgainOnlyAfterAChange) {
    SpriteRenderer* s = Square("A", kRed, 0, 0, 0);
    int drawn = 0;
    // Counts the steps in which Render really drew, not the steps taken.
    world->drawHook = [&] { drawn += Draw() ? 1 : 0; };
    for (int i = 0; i < 10; ++i) world->Step(1.0 / 30);
    // The first step draws and the other nine find nothing changed.
    EXPECT_EQ(drawn, 1);

    s->SetColor({0, 1, 0, 1});
    for (int i = 0; i < 5; ++i) world->Step(1.0 / 30);
    EXPECT_EQ(drawn, 2);

    // A canvas with a laid-out tree settles too.
    Object* c = MakeCanvas();
    UiChild(c, "Panel", {0, 0}, {100, 100})->AddComponent<Image>();
    for (int i = 0; i < 5; ++i) world->Step(1.0 / 30);
    // Placing and laying out the canvas must not count as a change on every step, or this number
    // would keep climbing.
    EXPECT_EQ(drawn, 3);

    EXPECT_TRUE(system->Render(*world, {kWidth / 2, kHeight / 2})) << "a resized window is drawn again";
    EXPECT_FALSE(system->Render(*world, {kWidth / 2, kHeight / 2}));
    system->Invalidate();  // as when the game comes back to the front
    EXPECT_TRUE(system->Render(*world, {kWidth / 2, kHeight / 2}));
    EXPECT_FALSE(system->Render(*world, {kWidth / 2, kHeight / 2}));
    // The hook refers to the local drawn, and the world lives on until TearDown, so it must be
    // cleared before the test returns.
    world->drawHook = nullptr;
}

// What one frame worked out (the order, the converted tints, the matrices)
// must not outlive the change that makes it wrong.
TEST_F(DrawOrder, ChangesBetweenFramesShowInTheNextFrame) {
    // With a white texture the tint alone decides the colour on screen, and both squares share the
    // sprite.
    Sprite* white = SolidSprite({255, 255, 255, 255}, 4, 4, 4);
    auto square = [&](const char* name, Color tint) {
        Object* o = world->CreateObject(name);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(white);
        s->SetColor(tint);
        return s;
    };
    SpriteRenderer* a = square("A", {1, 0, 0, 1});
    SpriteRenderer* b = square("B", {0, 0, 1, 1});
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kBlue)) << "the later one on top";

    // A was created first and lies below b while their orders are equal; only this order lifts it.
    a->SetSortingOrder(1);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kRed)) << "raised above it";
    a->SetSortingOrder(0);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kBlue)) << "and back below";

    b->GetTransform()->SetLocalPosition({3, 0, 0});  // 150 pixels to the right
    EXPECT_TRUE(Near(DrawAndRead(480, 270), kRed)) << "the one that moved away uncovers the other";
    // The square is 50 pixels wide, so around 630 it covers 605 to 655 and leaves the centre free.
    EXPECT_TRUE(Near(PixelAt(630, 270), kBlue)) << "and is drawn where it went";

    b->SetColor({1, 0, 0, 1});  // both share a tint now
    EXPECT_TRUE(Near(DrawAndRead(630, 270), kRed));
    // Only a changes, so b must stay red although the two had the same tint a moment ago.
    a->SetColor({0, 1, 0, 1});
    EXPECT_TRUE(Near(DrawAndRead(480, 270), platform::Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(630, 270), kRed));
}

TEST_F(DrawOrder, FlippedAndMirroredSpritesShowTheirOtherSide) {
    // Left half red, right half blue.
    std::vector<uint8_t> px;
    // Every row is the same, so the picture does not depend on which row comes first.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            platform::Rgba c = x < 2 ? kRed : kBlue;
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    Object* o = world->CreateObject("S");
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite(PixelSprite(4, 4, std::move(px), 4));
    // The sprite spans 455 to 505 and its halves meet at 480, so 470 lies in the left one.
    EXPECT_TRUE(Near(DrawAndRead(470, 270), kRed));
    s->SetFlipX(true);
    EXPECT_TRUE(Near(DrawAndRead(470, 270), kBlue));
    s->SetFlipX(false);
    // A half turn about y shows the sprite from behind, mirrored but still drawn. The flip is
    // taken back first, because both together would cancel out and show red.
    o->GetTransform()->SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(Near(DrawAndRead(470, 270), kBlue));
}

}  // namespace
}  // namespace engine::testing
