/*
 * Runs arrow_skill volleys by hand on the shared battle field: start the flight, strike, and in
 * the first test travel and finish too, then read hit points and shields. A blow is worth 125, so
 * 300 hit points behind a shield of 100 end at 275. Targets are picked out by their layer, which
 * the tests set before the flight starts.
 */
#include <gtest/gtest.h>

#include "ProjectileFixture.h"
#include "battle/graphics/Tower_Handler.h"
#include "battle/projectiles/arrow_skill.h"
#include "battle/unit/Impact.h"

using namespace projectile_test;

using ArrowVolley = BattleField;

TEST_F(ArrowVolley, AVolleyStrikesUnitsOfItsLayerShieldFirst) {
    Character* shielded = Unit(Team::Enemy, {1, 0, 0}, 300);
    shielded->GetHealth()->SetMaxShield(200);
    shielded->GetHealth()->SetShield(100);
    Character* strong = Unit(Team::Enemy, {2, 0, 0}, 300);
    strong->GetHealth()->SetMaxShield(200);
    strong->GetHealth()->SetShield(200);
    Character* bare = Unit(Team::Enemy, {3, 0, 0}, 100);
    Character* elsewhere = Unit(Team::Enemy, {4, 0, 0}, 100);
    Character* gone = Unit(Team::Enemy, {5, 0, 0}, 100);
    for (Character* u : {shielded, strong, bare, gone}) u->GetObject()->SetLayer(arrow_skill::kTargetLayer);

    engine::Object* o = world.CreateObject("Volley");
    auto* volley = o->AddComponent<arrow_skill>();
    volley->StartArrowFly();
    // This unit goes after the flight starts and before the blow, so the volley must pass over it
    // without logging a fault, which the fixture checks at tear-down.
    engine::Object::Destroy(gone->GetObject());
    Frames(1);
    volley->Arrow_Travel();
    volley->Hit();
    EXPECT_EQ(Hp(shielded), 275);
    EXPECT_EQ(shielded->GetHealth()->Shield(), 0);
    EXPECT_EQ(Hp(strong), 300);
    EXPECT_EQ(strong->GetHealth()->Shield(), 75);
    // 125 against 100 bare hit points stops at 0, not at -25.
    EXPECT_EQ(Hp(bare), 0);
    EXPECT_EQ(bare->GetHealth()->Shield(), 0);
    EXPECT_EQ(Hp(elsewhere), 100);
    volley->Finished();
    EXPECT_FALSE(o->ActiveSelf());
}

// A keep is gathered with the units, takes the volley on its hit points and
// gets no impact, since it is no unit.
TEST_F(ArrowVolley, AKeepOnTheStruckLayerTakesTheVolleyWithoutAnImpact) {
    Character* unit = Unit(Team::Enemy, {1, 0, 0}, 300);
    engine::Object* keep = world.CreateObject("Keep");
    // Kept inactive until its hit points and team are set, so it never runs half set up.
    keep->SetActive(false);
    keep->AddComponent<Health>()->SetMaxHp(300);
    keep->GetComponent<Health>()->SetHp(300);
    keep->AddComponent<Tower_Handler>()->team = Team::Enemy;
    keep->SetActive(true);
    for (engine::Object* o : {unit->GetObject(), keep}) o->SetLayer(arrow_skill::kTargetLayer);
    Frames(1);

    engine::Object* o = world.CreateObject("Volley");
    auto* volley = o->AddComponent<arrow_skill>();
    SetField(volley, "impact",
             engine::Ref<engine::Template>(TemplateOf("components: {Impact: {}}\n", "Battle/Struck")));
    volley->StartArrowFly();
    volley->Hit();
    EXPECT_EQ(keep->GetComponent<Health>()->Hp(), 175);
    EXPECT_EQ(Hp(unit), 175);
    // Two targets were struck, but only the unit spawned the template.
    EXPECT_EQ(world.FindObjectsOfType<Impact>().size(), 1u);
}
