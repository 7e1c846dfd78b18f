/*
 * Exercises the life of an Affect: counting turns, ending, announcing the end, sitting on a
 * carrier and being copied. The fixture builds each effect on its own object and hooks a listener
 * that counts ends and keeps the record it was handed. Ending has two stages: the object is first
 * marked as destroying, and the next world.Step removes it, so the marks are read before stepping.
 */
#include <gtest/gtest.h>

#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

struct AffectFixture : ::testing::Test {
    engine::World world;
    int ends = 0;
    AffectData* endedWith = nullptr;

    // The fault count lives outside the fixture, so a fault left by an earlier test would fail
    // TearDown here if it were not cleared first.
    void SetUp() override { engine::log::ResetFaults(); }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    Affect* Make(int turns) {
        engine::Object* o = world.CreateObject("Shield");
        Affect* a = o->AddComponent<Affect>();
        a->SetTurn(turns);
        a->SetDestroyingListener([this](AffectData* d) {
            ++ends;
            endedWith = d;
        });
        return a;
    }
};

}  // namespace

TEST_F(AffectFixture, EndsWhenItsDistinctTurnsAreUsedUp) {
    struct Case {
        int turns;
        std::vector<int> reported;
        int endsAfter;  // reports until the end, 0 for never
    };
    const Case cases[] = {
        {1, {1}, 1},       {2, {1, 2}, 2},    {0, {4}, 1},
        {-3, {4}, 1},      {2, {5, 5, 6}, 3},  // the same turn twice counts once
        {3, {7, 7, 7}, 0},
    };
    for (const Case& c : cases) {
        // One fixture serves all the cases, so the count from the case before must be dropped or
        // the next one would seem to end on its first report.
        ends = 0;
        Affect* a = Make(c.turns);
        engine::Object* o = a->GetObject();
        int endedAt = 0;
        for (size_t i = 0; i < c.reported.size(); ++i) {
            a->NotifyFinishTurn(c.reported[i]);
            // Only the first end is kept, as a position from one so that zero can mean never. With
            // two turns and reports 5, 5, 6 the second 5 adds nothing and 6 is the second distinct
            // turn, giving 3.
            if (ends && !endedAt) endedAt = int(i) + 1;
        }
        EXPECT_EQ(endedAt, c.endsAfter) << "turns " << c.turns;
        EXPECT_EQ(o->IsDestroying(), c.endsAfter != 0) << "turns " << c.turns;
        world.Step(0.02);
    }
}

TEST_F(AffectFixture, AnnouncesItsEndOnceWithItsRecord) {
    Affect* a = Make(2);
    a->SetOwnerId(10004);
    EXPECT_EQ(a->GetAffectData().GetAffect(), a);
    EXPECT_EQ(a->GetAffectData().OwnCharId(), 10004);

    // The id matches the owner set above. Owner death, direct destruction and two used-up turns
    // then all reach the same effect before any step, and the listener may still run only once.
    a->OnOwnerDead(10004);
    // A shield spent by a hit in the frame its caster died ends only once.
    a->DestroySelf();
    a->NotifyFinishTurn(1);
    a->NotifyFinishTurn(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedWith, &a->GetAffectData());
    EXPECT_TRUE(a->GetObject()->IsDestroying());

    // Holding the shared pointer keeps the record alive through the step that removes the effect.
    std::shared_ptr<AffectData> data = a->AffectDataPtr();
    world.Step(0.02);
    // The record outlives its effect and reads the effect as gone.
    EXPECT_EQ(data->GetAffect(), nullptr);
}

TEST_F(AffectFixture, SitsOnItsCarrierTurnedByItsFacing) {
    engine::Object* unit = world.CreateObject("Unit");
    unit->GetTransform()->SetPosition({2, 1, 0});

    Affect* left = Make(1);
    left->PlaceOn(unit, {2.5f, 1.75f, 0.4f}, FaceDirection::Left);
    EXPECT_EQ(left->GetObject()->Parent(), unit);
    glm::vec3 p = left->GetTransform()->Position();
    EXPECT_FLOAT_EQ(p.x, 2.5f);
    EXPECT_FLOAT_EQ(p.y, 1.75f);
    // The given depth of 0.4 is dropped, while x and y are kept as world coordinates.
    EXPECT_FLOAT_EQ(p.z, 0);
    EXPECT_FALSE(left->GetTransform()->IsMirrored());

    Affect* right = Make(1);
    right->PlaceOn(unit, {1, 2, 3}, FaceDirection::Right);
    EXPECT_FLOAT_EQ(right->GetTransform()->Position().z, 0);
    EXPECT_TRUE(right->GetTransform()->IsMirrored());

    // It follows the unit from then on.
    unit->GetTransform()->SetPosition({3, 1, 0});
    // The effect was placed 0.5 to the right of a unit at x 2, so with the unit at 3 it reads 3.5.
    EXPECT_FLOAT_EQ(left->GetTransform()->Position().x, 3.5f);
}

TEST_F(AffectFixture, ACopyKeepsARecordOfItsOwn) {
    Affect* original = Make(3);
    original->GetAffectData().SetType(AffectData::AffectType::Shield);
    original->SetOwnerId(10005);
    Affect* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // A shared record could point back at only one of the two effects, so the copy needs its own,
    // with the type and turns carried over.
    EXPECT_NE(&copy->GetAffectData(), &original->GetAffectData());
    EXPECT_EQ(copy->GetAffectData().GetAffect(), copy);
    EXPECT_EQ(original->GetAffectData().GetAffect(), original);
    EXPECT_EQ(copy->GetAffectData().Type(), AffectData::AffectType::Shield);
    EXPECT_EQ(copy->Turn(), 3);
}
