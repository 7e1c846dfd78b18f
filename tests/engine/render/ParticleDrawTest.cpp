#include "DrawFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

constexpr platform::Rgba kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

using ParticleDraw = DrawFixture;

TEST_F(ParticleDraw, ParticlesDrawWhereTheyAreInTheirColourAndSortWithSprites) {
    // A red square under a burst of still green particles at (2, 1) world units.
    Object* under = world->CreateObject("under");
    under->GetTransform()->SetLocalPosition({2, 1, 0});
    auto* s = under->AddComponent<SpriteRenderer>();
    s->SetSprite(SolidSprite(kRed, 4, 4, 4));

    Object* o = world->CreateObject("sparks");
    o->GetTransform()->SetLocalPosition({2, 1, 0});
    auto* p = o->AddComponent<ParticleSystem>();
    p->sprite = SolidSprite({255, 255, 255, 255});
    p->startSpeed = {0, 0};
    p->startSize = {0.5f, 0.5f};
    p->startColor = {{0, 1, 0, 1}, {0, 1, 0, 1}};
    p->shape = ParticleShape::Box;
    p->boxSize = {0, 0, 0};
    p->rateOverTime = 0;
    p->sortingOrder = 1;
    p->Emit(3);
    ASSERT_EQ(p->particleCount(), 3);
    ASSERT_TRUE(Draw());
    // (2, 1) world units is 100 px right and 50 px up of the centre.
    EXPECT_EQ(PixelAt(480 + 100, 270 - 50), kGreen);
    // The particle is 25 px wide: 20 px off its centre the sprite shows again.
    EXPECT_EQ(PixelAt(480 + 100 + 20, 270 - 50), kRed);
    p->sortingOrder = -1;
    world->MarkVisualChange();
    frameValid = false;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(PixelAt(480 + 100, 270 - 50), kRed) << "a lower order draws beneath the sprite";
}

TEST_F(ParticleDraw, ATrailDrawsAlongThePathItsObjectTookAndNowhereElse) {
    // A green ribbon 0.4 units wide behind a spear thrown from x = -3 to 3 at y = -2.
    Object* spear = world->CreateObject("spear");
    spear->GetTransform()->SetPosition({-3, -2, 0});
    auto* trail = spear->AddComponent<TrailRenderer>();
    trail->time = 10;
    trail->minVertexDistance = 0.5f;
    trail->widthMultiplier = 0.4f;
    trail->colorGradient = Gradient::Between({0, 1, 0, 1}, {0, 1, 0, 1});
    trail->sprite = SolidSprite({255, 255, 255, 255});
    for (int i = 0; i <= 12; ++i) {
        spear->GetTransform()->SetPosition({-3 + 0.5f * float(i), -2, 0});
        world->Step(0.05);
    }
    ASSERT_GE(trail->Points().size(), 2u);
    ASSERT_TRUE(Draw());
    // y = -2 is 100 px below the centre; the ribbon is 20 px across.
    for (int x : {480 - 100, 480, 480 + 100}) EXPECT_TRUE(Near(PixelAt(x, 270 + 100), kGreen)) << x;
    EXPECT_FALSE(Near(PixelAt(480, 270 + 100 - 15), kGreen)) << "beyond its width";
    EXPECT_FALSE(Near(PixelAt(480, 270), kGreen));
    EXPECT_FALSE(Near(PixelAt(480 - 200, 270 + 100), kGreen)) << "before where it started";
}

}  // namespace
}  // namespace engine::testing
