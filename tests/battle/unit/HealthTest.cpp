/*
 * Checks how a Health component applies hits, healing and direct changes to its shield and hit
 * points. Make builds a fresh component and attaches listeners that append each reported change to
 * two vectors. The tests then compare four things for one call: the returned amount, the stored
 * values, the events and the HpChangeModels record. Events and records are separate, so a change
 * can raise an event and still leave no record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UnitFixture.h"

using namespace unit_test;

namespace {

struct HealthTest : UnitWorld {
    Health* health = nullptr;
    struct Report {
        int old, now;
    };
    // Shared by every component made in one test. Make does not empty them, so a test that counts
    // events after a second Make must clear them first.
    std::vector<Report> hpEvents, shieldEvents;

    Health* Make(int maxHp, int hp, int maxShield, int shield) {
        engine::Object* o = world.CreateObject("Unit");
        health = o->AddComponent<Health>();
        health->SetCharId(10001);
        health->SetTeam(Team::Player);
        health->SetMaxShield(maxShield);
        health->SetShield(shield);
        health->SetMaxHp(maxHp);
        health->SetHp(hp);
        // Attached after the starting values are set, so that the setup itself adds nothing to the
        // vectors.
        health->SetHpChangedListener([this](int uid, Team team, int old, int now) {
            EXPECT_EQ(uid, 10001);
            EXPECT_EQ(team, Team::Player);
            hpEvents.push_back({old, now});
        });
        health->SetShieldChangedListener([this](int, Team, int old, int now) { shieldEvents.push_back({old, now}); });
        return health;
    }
};

}  // namespace

TEST_F(HealthTest, AShieldTakesTheWholeHitAndWhatGoesBeyondItIsLost) {
    Make(100, 100, 10, 10);
    // The result is the change applied, not the one asked for: the shield gives up its 10 and the
    // other 20 are dropped.
    EXPECT_EQ(health->ChangeHp(-30, "Troop.Inf.Swordsman", 20001, "Arrow 40001", 40001), -10);
    EXPECT_EQ(health->Shield(), 0);
    EXPECT_EQ(health->Hp(), 100);
    ASSERT_EQ(shieldEvents.size(), 1u);
    EXPECT_EQ(shieldEvents[0].old, 10);
    EXPECT_EQ(shieldEvents[0].now, 0);
    EXPECT_TRUE(hpEvents.empty());
    ASSERT_EQ(health->HpChangeModels().size(), 1u);
    // Refers into the component's own list, so it is read in full before the next ChangeHp, which
    // can add to that list.
    const HpChangeModel& r = health->HpChangeModels()[0];
    EXPECT_EQ(r._owner, "Troop.Inf.Swordsman");
    EXPECT_EQ(r._ownerId, 20001);
    EXPECT_EQ(r._actorId, 40001);
    EXPECT_EQ(r._oldShield, 10);
    EXPECT_EQ(r._shield, 0);
    EXPECT_EQ(r._oldHp, 100);
    EXPECT_EQ(r._hp, 100);
    // The record keeps the requested -30, although the call returned -10.
    EXPECT_EQ(r._damageRecv, -30);

    // With the shield gone the next hit reaches the hit points.
    EXPECT_EQ(health->ChangeHp(-30, "x", 1, "y", 2), -30);
    EXPECT_EQ(health->Hp(), 70);
}

TEST_F(HealthTest, ChangesThatChangeNothingAreNotRecorded) {
    struct Case {
        const char* what;
        int maxHp, hp, maxShield, shield, val;
        // Expected number of events for the case.
        int hpEvents, shieldEvents;
    };
    const Case cases[] = {
        {"zero", 100, 50, 0, 0, 0, 0, 0},
        {"healing through a shield", 100, 50, 10, 10, 20, 0, 0},
        {"healing at full hp", 100, 100, 0, 0, 20, 1, 0},
        {"damage on the dead", 100, 0, 0, 0, -20, 0, 0},
        {"healing the dead", 100, 0, 0, 0, 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hpEvents.clear();
        shieldEvents.clear();
        // A new component for each case, so records of an earlier case cannot show up in the check
        // for an empty list.
        Make(c.maxHp, c.hp, c.maxShield, c.shield);
        EXPECT_EQ(health->ChangeHp(c.val, "o", 1, "a", 2), 0);
        EXPECT_EQ(health->Hp(), c.hp);
        EXPECT_EQ(health->Shield(), c.shield);
        EXPECT_EQ(int(hpEvents.size()), c.hpEvents);
        EXPECT_EQ(int(shieldEvents.size()), c.shieldEvents);
        EXPECT_TRUE(health->HpChangeModels().empty());
    }
    // The one event of healing at full hp reports no change.
    Make(100, 100, 0, 0);
    hpEvents.clear();
    health->ChangeHp(5, "o", 1, "a", 2);
    ASSERT_EQ(hpEvents.size(), 1u);
    EXPECT_EQ(hpEvents[0].old, 100);
    EXPECT_EQ(hpEvents[0].now, 100);
}

TEST_F(HealthTest, HitPointsStayBetweenZeroAndTheMaximum) {
    Make(100, 30, 0, 0);
    // Only the 30 points that were left count as damage.
    EXPECT_EQ(health->ChangeHp(-50, "o", 1, "a", 2), -30);
    EXPECT_EQ(health->Hp(), 0);
    ASSERT_EQ(hpEvents.size(), 1u);
    EXPECT_EQ(hpEvents[0].now, 0);

    Make(100, 90, 0, 0);
    // 90 + 25 is cut to 100, so 10 is reported as healed.
    EXPECT_EQ(health->ChangeHp(25, "o", 1, "a", 2), 10);
    EXPECT_EQ(health->Hp(), 100);
    EXPECT_FLOAT_EQ(health->Percent(), 1);
}

TEST_F(HealthTest, MaximaHaveFloorsAndShieldShareNeedsAMaximum) {
    Make(0, 0, -5, 0);
    EXPECT_EQ(health->MaxHp(), 1);
    EXPECT_EQ(health->MaxShield(), 0);
    // With a maximum of 0 the share is 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(health->PercentShield(), 0);
    health->SetMaxHp(-3);
    EXPECT_EQ(health->MaxHp(), 1);
    health->SetMaxShield(40);
    health->SetShield(10);
    EXPECT_FLOAT_EQ(health->PercentShield(), 0.25f);
}

TEST_F(HealthTest, DirectChangesSkipTheRecord) {
    Make(100, 50, 10, 0);
    EXPECT_EQ(health->ReduceShield(5), 0);
    EXPECT_EQ(health->ReduceShield(0), 0);
    EXPECT_TRUE(shieldEvents.empty());
    // A negative amount on an empty shield still reports 0 -> 0.
    EXPECT_EQ(health->ReduceShield(-5), 0);
    ASSERT_EQ(shieldEvents.size(), 1u);
    EXPECT_EQ(shieldEvents[0].old, 0);
    EXPECT_EQ(shieldEvents[0].now, 0);

    // AddHp works whatever the shield, and also on the dead.
    health->SetShield(10);
    EXPECT_EQ(health->AddHp(-80), -50);
    // Raises the hit points from 0 to 30, where ChangeHp refuses to heal a unit at 0.
    EXPECT_EQ(health->AddHp(30), 30);
    EXPECT_EQ(health->Hp(), 30);
    EXPECT_TRUE(health->HpChangeModels().empty());
}
