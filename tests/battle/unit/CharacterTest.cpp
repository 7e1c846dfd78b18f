/*
 * Checks a character's state requests, its death, its facing, its health bar, its anchor points
 * and its listeners on units built by the shared fixture. State requests are only noted when made
 * and take hold in the next world step, so the tests look at NextState before a step and at State
 * after it. The listeners write into one shared log, which lets a test check which notice came and
 * with which uid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitFixture.h"
#include "battle/unit/ProgressBar.h"

using namespace unit_test;

namespace {

struct CharacterTest : UnitWorld {
    std::vector<std::string> log;

    // The uid goes to the character and to its health alike, since both are separate components
    // with an id of their own. The death listeners capture the fixture, whose log outlives the
    // test body.
    Unit Listened(glm::vec3 at = {0, 0, 0}, int hp = 100) {
        Unit u = MakeUnit(at, hp);
        u.character->SetCharId(10001);
        u.health->SetCharId(10001);
        u.character->SetBeingDieListener([this](int uid) { log.push_back("being-die " + std::to_string(uid)); });
        u.character->SetDeadListener([this](int uid) { log.push_back("dead " + std::to_string(uid)); });
        return u;
    }
};

}  // namespace

TEST_F(CharacterTest, RequestsTakeEffectOnTheNextStepAndTheLastOneWins) {
    Unit u = Listened();
    world.Step(0.01);
    EXPECT_EQ(u.character->State(), HeroState::Idle);
    // Two requests in one frame: Move is overwritten by Cheer before a step sees it. State still
    // answers Idle until the step, and only NextState shows what is waiting.
    u.character->Move();
    u.character->Cheer();
    EXPECT_EQ(u.character->State(), HeroState::Idle);
    EXPECT_EQ(u.character->NextState(), HeroState::Cheer);
    world.Step(0.01);
    EXPECT_EQ(u.character->State(), HeroState::Cheer);
    u.character->MoveBack();
    world.Step(0.01);
    EXPECT_EQ(u.character->State(), HeroState::MoveBack);
}

TEST_F(CharacterTest, DeathIsFinalOnceRequested) {
    Unit u = Listened();
    world.Step(0.01);
    u.character->Die();
    u.character->Idle();  // a later request in the same frame
    u.character->Move();
    // Die is the exception to the last request winning: once it is waiting, Idle and Move are
    // ignored. The unit already counts as not alive here, a step before its state becomes Die.
    EXPECT_EQ(u.character->NextState(), HeroState::Die);
    EXPECT_FALSE(u.character->IsAlive());
    EXPECT_TRUE(u.character->IsGoingToDie());
    world.Step(0.01);
    EXPECT_EQ(u.character->State(), HeroState::Die);
    u.character->Idle();
    EXPECT_EQ(u.character->NextState(), HeroState::Die);
}

TEST_F(CharacterTest, ZeroHitPointsStartTheDeathBeforeTheBattleHearsOfIt) {
    Unit u = Listened();
    engine::Ref<engine::Object> obj = u.object;
    HeroState seenByBattle = HeroState::Idle;
    // The listener notes the state requested at the moment the battle is told. Finding Die there
    // proves that the death was requested first, inside the same ChangeHp call.
    u.health->SetHpChangedListener([&](int, Team, int, int) { seenByBattle = u.character->NextState(); });
    world.Step(0.01);
    u.health->ChangeHp(-100, "Troop.Inf.Swordsman", 20001, "Sword", 40001);
    EXPECT_EQ(seenByBattle, HeroState::Die);
    // The death is only requested so far. The being-die notice waits for the step that applies it.
    EXPECT_TRUE(log.empty());

    world.Step(0.02);  // Die applied: being-die now, the graphic hidden
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "being-die 10001");
    EXPECT_FALSE(u.anchor->ActiveSelf());
    // At most 0.07 s have passed since the death was requested, so the 0.1 s wait is not over and
    // no second notice may come. The next step of 0.06 s carries it past the limit.
    world.Step(0.05);
    EXPECT_EQ(log.size(), 1u);
    world.Step(0.06);  // 0.1 s of game time later: dead, then the object goes
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "dead 10001");
    world.Step(0.01);
    EXPECT_FALSE(obj.Get());
}

TEST_F(CharacterTest, FacingTurnsTheGraphicUnlessLocked) {
    Unit u = Listened();
    u.character->SetDirection(FaceDirection::Right);
    // Facing is shown by turning the graphic's anchor about the y axis: 0 degrees for left and 180
    // for right. The unit's own object is not what turns.
    EXPECT_FLOAT_EQ(u.anchor->GetTransform()->LocalEuler().y, 180);
    u.character->SetDirection(FaceDirection::Left);
    EXPECT_FLOAT_EQ(u.anchor->GetTransform()->LocalEuler().y, 0);

    Unit locked = MakeUnit({0, 0, 0}, 100, 1, [](Unit& x) { SetField(x.character, "lockFaceDirection", true); });
    locked.character->SetDirection(FaceDirection::Right);
    // The lock holds back only the turn of the graphic. The direction itself is still recorded, so
    // code that asks for it gets Right.
    EXPECT_EQ(locked.character->Direction(), FaceDirection::Right);
    EXPECT_FLOAT_EQ(locked.anchor->GetTransform()->LocalEuler().y, 0);
}

TEST_F(CharacterTest, ARunFacesItsTargetAndKeepsTheFacingWhenLevel) {
    Unit u = Listened({1, 0, 0});
    u.character->SetDirection(FaceDirection::Right);
    // The unit stands at x = 1 as well, so the target lies neither left nor right of it and the
    // old facing has to stay. The later target at x = -2 is clearly to the left.
    u.movement->SetTarget({1, 3, 0});  // level in x
    u.character->Move();
    world.Step(0.01);
    EXPECT_EQ(u.character->Direction(), FaceDirection::Right);
    u.character->Idle();
    world.Step(0.01);
    u.movement->SetTarget({-2, 0, 0});
    u.character->MoveBack();
    world.Step(0.01);
    EXPECT_EQ(u.character->Direction(), FaceDirection::Left);
}

TEST_F(CharacterTest, TheHpBarFollowsLossesButNotTheKillingBlow) {
    Unit u = Listened();
    engine::Object* barObj = world.CreateObject("Bar");
    // Switched off until its fields are set, so the bar starts out full and with auto-hide off.
    barObj->SetActive(false);
    auto* bar = barObj->AddComponent<ProgressBar>();
    SetField(bar, "autoHide", false);
    SetField(bar, "percent", 1.f);
    barObj->SetActive(true);
    u.character->SetHPProgressBar(barObj);
    EXPECT_EQ(barObj->Parent(), u.object);
    EXPECT_EQ(u.character->HpProgressBar(), bar);
    u.health->ChangeHp(-40, "o", 1, "a", 2);
    // A loss of 40 from 100 leaves 0.6 on the bar. The next 60 kill the unit, and the bar then
    // keeps its 0.6 and does not drop to 0.
    EXPECT_FLOAT_EQ(bar->Percent(), 0.6f);
    u.health->ChangeHp(-60, "o", 1, "a", 2);
    EXPECT_FLOAT_EQ(bar->Percent(), 0.6f);
}

TEST_F(CharacterTest, TheAnchorsAnswerTheWorldPositionsOfTheTemplatesPoints) {
    engine::Object* points[3] = {};
    Unit u = MakeUnit({0, 0, 0}, 100, 1, [&](Unit& x) {
        const char* names[] = {"bottom", "center", "top"};
        for (int i = 0; i < 3; ++i) {
            points[i] = world.CreateObject(names[i]);
            points[i]->SetParent(x.object, false);
            // Each point gets a different offset, so a mix-up of two anchors shows: (0, 0), (0.1,
            // 0.4) and (0.2, 0.8).
            points[i]->GetTransform()->SetLocalPosition({0.1f * float(i), 0.4f * float(i), 0});
            SetField(x.character, names[i], engine::Ref<engine::Transform>(points[i]->GetTransform()));
        }
    });
    // The unit is moved only after its points are attached, so the answers have to follow it. For
    // the top, (2, -1) plus (0.2, 0.8) gives (2.2, -0.2).
    u.object->GetTransform()->SetPosition({2, -1, 0.5f});
    struct Row {
        PositionAnchor anchor;
        engine::Transform* node;
        glm::vec3 position;
        glm::vec3 world;
    };
    const Row rows[] = {
        {PositionAnchor::Base, u.character->Bottom(), u.character->BottomPosition(), {2, -1, 0.5f}},
        {PositionAnchor::Center, u.character->Center(), u.character->CenterPosition(), {2.1f, -0.6f, 0.5f}},
        {PositionAnchor::Top, u.character->Top(), u.character->TopPosition(), {2.2f, -0.2f, 0.5f}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        EXPECT_EQ(r.node, points[i]->GetTransform());
        const glm::vec3 got = u.character->GetRelativePosition(r.anchor);
        // Both calls have to give the very same value, so this is compared exactly. The expected
        // world position is worked out by hand and allows for float rounding.
        EXPECT_EQ(got, r.position);
        EXPECT_NEAR(got.x, r.world.x, 1e-5f);
        EXPECT_NEAR(got.y, r.world.y, 1e-5f);
        EXPECT_NEAR(got.z, r.world.z, 1e-5f);
    }
    EXPECT_EQ(u.character->BasePosition(), u.character->BottomPosition());
}

TEST_F(CharacterTest, TheBossMarkComesFromTheTemplateAndItsSetter) {
    Unit plain = Listened();
    EXPECT_FALSE(plain.character->IsBoss());
    Unit boss = MakeUnit({0, 0, 0}, 100, 1, [](Unit& x) { SetField(x.character, "isBoss", true); });
    EXPECT_TRUE(boss.character->IsBoss());
    // The two marks are swapped, which shows that the setter overrides the template's value and
    // touches only its own unit.
    boss.character->SetIsBoss(false);
    plain.character->SetIsBoss(true);
    EXPECT_FALSE(boss.character->IsBoss());
    EXPECT_TRUE(plain.character->IsBoss());
}

TEST_F(CharacterTest, ReadyToReformTellsEveryListenerTheUidOncePerCall) {
    Unit u = Listened();
    u.character->SetReadyReformListener([this](int uid) { log.push_back("first " + std::to_string(uid)); });
    // A second listener is added beside the first and does not replace it. Both are told in the
    // order they were set, so two calls make four entries.
    u.character->SetReadyReformListener([this](int uid) { log.push_back("second " + std::to_string(uid)); });
    u.character->NotifyReady_ForReform();
    EXPECT_EQ(log, (std::vector<std::string>{"first 10001", "second 10001"}));
    u.character->NotifyReady_ForReform();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(CharacterTest, TheHpBarStandsAtItsAnchorAndStaysHiddenWhenTheHealthSaysSo) {
    // Both runs place the bar the same way, at the unit's y of 1 plus the anchor's 0.9. Only its
    // active flag depends on the health's setting.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        engine::Object* place = nullptr;
        Unit u = MakeUnit({3, 1, 0}, 100, 1, [&](Unit& x) {
            place = world.CreateObject("HpBarAnchor");
            place->SetParent(x.object, false);
            place->GetTransform()->SetLocalPosition({0, 0.9f, 0});
            SetField(x.character, "hpProgressPosition", engine::Ref<engine::Transform>(place->GetTransform()));
            SetField(x.health, "hideHealthBar", hide);
        });
        engine::Object* barObj = world.CreateObject("Bar");
        barObj->AddComponent<ProgressBar>();
        u.character->SetHPProgressBar(barObj);
        const glm::vec3 at = barObj->GetTransform()->Position();
        EXPECT_NEAR(at.x, 3, 1e-5f);
        EXPECT_NEAR(at.y, 1.9f, 1e-5f);
        EXPECT_EQ(barObj->ActiveSelf(), !hide);
    }
}
