// What a shipped unit leaves on the field: the burst of each broken shield
// and the body of a fallen soldier, both in the unit's own pictures, where
// it stood and turned its way; both go by themselves after a moment, and
// the body outlives the unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ShippedUnitField.h"
#include "battle/BattleTimeManager.h"
#include "battle/BattleTypes.h"
#include "battle/graphics/CharAnim.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/DataTypes.h"
#include "data/assets/CharacterAsset.h"
#include "data/master/MasterDataTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/collision/CollisionManager.h"
#include "foundation/sound/SoundTypes.h"

using namespace engine;

namespace {

// Both tests start from a swordsman built by the helper here, damage it through its Health, step
// the world and then search the root objects by name for what it left. The base fixture has
// already loaded the character bundles and stepped once, so the templates can be fetched straight
// away, and its teardown fails a test that logged a fault.
struct UnitRemainsFixture : ShippedUnitField {
    /// The shipped swordsman with its blue graphic, facing `dir`, at `at`.
    Character* Swordsman(glm::vec3 at, FaceDirection dir, int shield) {
        // GoogleTest's ASSERT macros need a function returning void, so each check here is an
        // EXPECT followed by an explicit null return, and the callers must assert the result
        // before using it.
        Template* unitTemplate = CharacterAsset::LoadObject("Obj.Troop.Inf.Swordsman");
        Template* graphicTemplate = CharacterAsset::LoadObject("Unit.Troop.Inf.Swordsman.blue");
        EXPECT_TRUE(unitTemplate && graphicTemplate);
        if (!unitTemplate || !graphicTemplate) return nullptr;
        Object* obj = Instantiate(unitTemplate);
        obj->GetTransform()->SetPosition(at);
        auto* unit = obj->GetComponent<Character>();
        EXPECT_TRUE(unit);
        if (!unit) return nullptr;
        // The graphic has to be attached before the step at the end, since that frame is when the
        // unit looks for the driver that the tests then read through GetCharAnim.
        unit->SetGraphic(Instantiate(graphicTemplate));
        unit->SetCharId(10001);
        unit->SetTeam(Team::Player);
        unit->SetDirection(dir);
        Health* health = unit->GetHealth();
        health->SetCharId(10001);
        health->SetTeam(Team::Player);
        health->SetMaxShield(shield);
        health->SetShield(shield);
        health->SetMaxHp(100);
        health->SetHp(100);
        world.Step(0.02);  // first frame: the unit finds its animation driver
        return unit;
    }

    /// The root objects named `name` (templates keep their own name).
    std::vector<Object*> Named(const std::string& name) const {
        // Only roots are searched, so an object parented under another is not counted. One already
        // marked for destruction is skipped even if the world still lists it.
        std::vector<Object*> out;
        for (Object* o : world.Roots())
            if (o->Name() == name && !o->IsDestroying()) out.push_back(o);
        return out;
    }

    // Null means either no renderer or a renderer without a sprite, so callers first assert that
    // the expected sprite is not null; otherwise two nulls would compare equal.
    static const Sprite* ShownSprite(Object* o) {
        auto* r = o->GetComponentInChildren<SpriteRenderer>(true);
        return r ? r->GetSprite() : nullptr;
    }
};

}  // namespace

TEST_F(UnitRemainsFixture, EachBrokenShieldBurstsInTheUnitsOwnPictureAndGoesByItself) {
    Character* unit = Swordsman({1.5f, -0.5f, 0}, FaceDirection::Right, 10);
    ASSERT_TRUE(unit);
    CharAnim* anim = unit->GetCharAnim();
    ASSERT_TRUE(anim && anim->ShieldSprite());

    // The hit of 30 exceeds the shield of 10, so one blow breaks it, while 100 hit points outlast
    // even the full 30. No step follows before the count, so the burst must appear within the call
    // itself.
    unit->GetHealth()->ChangeHp(-30, "Troop.Inf.Spearman", 20001, "Spear", 40001);
    EXPECT_EQ(Named("ShieldObject").size(), 1u) << "the shield that broke bursts";
    unit->GetHealth()->ReduceShield(-5);  // a shield already gone reports 0 again
    std::vector<Object*> bursts = Named("ShieldObject");
    ASSERT_EQ(bursts.size(), 2u) << "every report of a spent shield shows a burst";
    for (Object* burst : bursts) {
        EXPECT_EQ(burst->GetTransform()->Position(), glm::vec3(1.5f, -0.5f, 0));
        EXPECT_FLOAT_EQ(burst->GetTransform()->LocalEuler().y, 180) << "turned as the unit faces, right";
        EXPECT_EQ(ShownSprite(burst), anim->ShieldSprite());
    }
    for (int i = 0; i < 40; ++i) world.Step(0.05);  // 2 s
    EXPECT_TRUE(Named("ShieldObject").empty()) << "the bursts remove themselves";
    EXPECT_TRUE(unit->IsAlive());
}

TEST_F(UnitRemainsFixture, AFallenUnitLeavesItsBodyWhereItStoodWhichOutlivesItAndThenGoes) {
    // With no shield, the hit of 100 meets exactly 100 hit points.
    Character* unit = Swordsman({-2, 0.75f, 0}, FaceDirection::Left, 0);
    ASSERT_TRUE(unit);
    CharAnim* anim = unit->GetCharAnim();
    ASSERT_TRUE(anim && anim->DieSprite());
    // The unit is destroyed while the test runs, so it is watched through a Ref, which reads null
    // afterwards where a raw pointer would dangle. The body is held the same way.
    Ref<Object> unitObject(unit->GetObject());

    unit->GetHealth()->ChangeHp(-100, "Troop.Inf.Spearman", 20001, "Spear", 40001);
    EXPECT_TRUE(Named("DieTroop").empty()) << "the body comes when the death is applied";
    world.Step(0.02);
    std::vector<Object*> bodies = Named("DieTroop");
    ASSERT_EQ(bodies.size(), 1u);
    Ref<Object> body(bodies[0]);
    EXPECT_EQ(body->GetTransform()->Position(), glm::vec3(-2, 0.75f, 0));
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalEuler().y, 0) << "turned as the unit faces, left";
    // The driver belongs to the unit, so its sprite is read now, one 0.02 s step after the blow,
    // before the steps below remove the unit.
    EXPECT_EQ(ShownSprite(body.Get()), anim->DieSprite());

    // Five steps add 0.25 s, about 0.27 s since the blow: past the unit's 0.1 s but within the
    // body's stay. The 40 steps after that add 2 s, by which time the body must be gone too.
    for (int i = 0; i < 5; ++i) world.Step(0.05);
    EXPECT_FALSE(unitObject.Get()) << "the unit goes 0.1 s after its death began";
    EXPECT_TRUE(body.Get()) << "its body stays on the field a while longer";
    for (int i = 0; i < 40; ++i) world.Step(0.05);
    EXPECT_FALSE(body.Get()) << "and then removes itself";
}
