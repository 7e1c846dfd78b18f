// The looks a unit plays on its shipped graphic by name: a rider's fade out
// and back in, and the shake of a hit. Each graphic hangs under a bare unit
// object as it does in battle, and the names are played the way the unit
// and its AI play them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ShippedContentTest.h"
#include "battle/graphics/CharAnim.h"
#include "battle/unit/CharacterGraphics.h"
#include "data/DataTypes.h"
#include "data/master/MasterDataTypes.h"
#include "data/rules/TweenReplay.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Figure {
    std::string name;
    Object* unit = nullptr;
    Object* graphic = nullptr;
    CharAnim* anim = nullptr;
    std::vector<SpriteRenderer*> sprites;

    // The lowest and highest alpha of the figure's sprites.
    std::pair<float, float> Alpha() const {
        float lo = 1, hi = 0;
        for (SpriteRenderer* s : sprites) {
            lo = std::min(lo, s->GetColor().a);
            hi = std::max(hi, s->GetColor().a);
        }
        return {lo, hi};
    }
};

struct UnitLooksTest : battletest::ShippedContentTest {};

TEST_F(UnitLooksTest, EveryGraphicFadesOutAndBackAndShakesWhenHit) {
    ASSERT_NO_FATAL_FAILURE(Open(640, 360));
    {
        World& world = *this->world;
        std::vector<Figure> figures;
        for (const std::string& name : UnitGraphicNames()) {
            Figure f;
            f.name = name;
            SCOPED_TRACE(f.name);
            Ref<Template> t = Resources::Load<Template>(f.name);
            ASSERT_TRUE(t);
            f.unit = world.CreateObject("Unit");
            Object* anchor = world.CreateObject("GraphicAnchor");
            anchor->SetParent(f.unit, false);
            f.graphic = Instantiate(t);
            ASSERT_TRUE(f.graphic);
            f.graphic->SetParent(anchor, false);
            f.anim = f.graphic->GetComponent<CharAnim>();
            ASSERT_TRUE(f.anim);
            f.graphic->GetComponentsInChildren(f.sprites, false);
            ASSERT_FALSE(f.sprites.empty());
            figures.push_back(std::move(f));
        }
        ASSERT_GE(figures.size(), 88u);
        world.Step(1.0 / 30);
        for (const Figure& f : figures) EXPECT_EQ(f.Alpha(), std::make_pair(1.f, 1.f)) << f.name;

        // A rider leaving the field fades away on game time, not at once.
        for (Figure& f : figures) f.anim->PlayEffectFadeOut();
        Advance(0.2);
        for (const Figure& f : figures) {
            auto [lo, hi] = f.Alpha();
            EXPECT_GT(lo, 0.f) << f.name;
            EXPECT_LT(hi, 1.f) << f.name;
        }
        Advance(1);
        for (const Figure& f : figures) EXPECT_EQ(f.Alpha(), std::make_pair(0.f, 0.f)) << f.name;

        // Coming back it fades in again, every part to full.
        for (Figure& f : figures) f.anim->PlayEffectFadeIn();
        Advance(1);
        for (const Figure& f : figures) EXPECT_EQ(f.Alpha(), std::make_pair(1.f, 1.f)) << f.name;

        // A hit, played on the unit as the AI plays it, jolts the figure
        // and leaves it where it stood; a second hit mid-shake does too.
        std::vector<glm::vec3> rest;
        for (const Figure& f : figures) rest.push_back(f.graphic->GetTransform()->LocalPosition());
        // The first through the unit's looks component, the second by name.
        for (Figure& f : figures) f.unit->AddComponent<CharacterGraphics>()->DamageShake();
        std::vector<float> swing(figures.size(), 0);
        for (int frame = 0; frame < 4; ++frame) {
            world.Step(1.0 / 60);
            for (size_t i = 0; i < figures.size(); ++i)
                swing[i] =
                    std::max(swing[i], std::abs(figures[i].graphic->GetTransform()->LocalPosition().x - rest[i].x));
        }
        for (size_t i = 0; i < figures.size(); ++i) EXPECT_GT(swing[i], 0.01f) << figures[i].name;
        for (Figure& f : figures) GameUtils::PlayTween(f.unit, "DamgeShake");
        Advance(1);
        for (size_t i = 0; i < figures.size(); ++i)
            EXPECT_EQ(figures[i].graphic->GetTransform()->LocalPosition(), rest[i]) << figures[i].name;
    }
}

}  // namespace
