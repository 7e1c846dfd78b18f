/*
 * Checks how deaths become battle statistics and how the one analytics component lives across
 * scenes. Die builds a history of hits and hands it over with the character records; the killer
 * comes from that history, and its record's tag picks a counter next to those for the victim.
 * Starting a battle begins with empty counts, so the tests compare the whole BattleStats against
 * one with only the expected fields set, which also catches stray counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleResultData.h"
#include "battle/rules/BehavioralAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

struct AnalyticsFixture : ::testing::Test {
    engine::World world;
    BehavioralAnalytics* analytics = nullptr;
    BattleObjs objs;

    void SetUp() override {
        engine::log::ResetFaults();
        analytics = world.CreateObject("Analytics")->AddComponent<BehavioralAnalytics>();
        analytics->Notify_StartBattle();
        // The general and the advisor serve as killers below. The third character deals the first
        // hit in every history that Die builds.
        AddRecord(10003, Team::Player, CharTag::Gen);
        AddRecord(30001, Team::Player, CharTag::Adv);
        AddRecord(10004, Team::Player, CharTag::Cav);
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    void AddRecord(int uid, Team team, CharTag tag) {
        auto r = std::make_shared<CharBattleModel>();
        r->_charUid = uid;
        r->_team = team;
        r->_charTag = tag;
        objs.AddCharBattle(r);
    }

    void Die(BattleType type, Team team, CharType victimType, CharClass victimClass, int killerId) {
        // The first hit takes the victim from 50 to 20 and the second from 20 to 0, so the kill
        // belongs to killerId. Crediting the first attacker instead would leave the general and
        // advisor counters at zero.
        std::vector<HpChangeModel> changes{HpChangeModel("x", 10004, "p", 40001, 50, 20, 0, 0, -30),
                                           HpChangeModel("x", killerId, "p", 40002, 20, 0, 0, 0, -20)};
        analytics->Notify_CharacterDead(objs, "battle", type, team, 20001, "Troop.Skr.Bowman", victimType, victimClass,
                                        changes);
    }
};

}  // namespace

TEST_F(AnalyticsFixture, CountsEnemyDeathsByBattleKindVictimAndKiller) {
    Die(BattleType::Arena, Team::Enemy, CharType::Troop, CharClass::Skr, 10003);
    BattleStats arena;
    // Arena battles count in the fields ending in conquest, while Conquer battles, tested next,
    // count in those ending in adventure. Each kill raises up to three counters: any kill, the
    // victim's class and the killer's kind.
    arena.kill_count_any_conquest = 1;
    arena.kill_count_skr_conquest = 1;
    arena.kill_with_gen_conquest = 1;
    EXPECT_EQ(analytics->GetBattleStats(), arena);

    analytics->Notify_StartBattle();
    Die(BattleType::Conquer, Team::Enemy, CharType::Troop, CharClass::Skr, 10003);
    BattleStats conquer;
    conquer.kill_count_any_adventure = 1;
    conquer.kill_count_skr_adventure = 1;
    conquer.kill_with_gen_adventure = 1;
    EXPECT_EQ(analytics->GetBattleStats(), conquer);

    // A general killed by an advisor counts no victim class.
    analytics->Notify_StartBattle();
    Die(BattleType::Conquer, Team::Enemy, CharType::General, CharClass::Inf, 30001);
    BattleStats byAdvisor;
    byAdvisor.kill_count_any_adventure = 1;
    byAdvisor.kill_with_adv_adventure = 1;
    EXPECT_EQ(analytics->GetBattleStats(), byAdvisor);
}

TEST_F(AnalyticsFixture, IgnoresWhatIsNoCountedKill) {
    // Each call here breaks one condition: the battle kind, the victim's side, a killer id, a
    // record for that id, or a history to find it in. The battle is not restarted in between, so a
    // count from any of them would still show at the end.
    Die(BattleType::Campaign, Team::Enemy, CharType::Troop, CharClass::Inf, 10003);
    Die(BattleType::Arena, Team::Player, CharType::Troop, CharClass::Inf, 10003);
    Die(BattleType::Arena, Team::Enemy, CharType::Troop, CharClass::Inf, 0);      // no killer
    Die(BattleType::Arena, Team::Enemy, CharType::Troop, CharClass::Inf, 10099);  // killer without a record
    analytics->Notify_CharacterDead(objs, "battle", BattleType::Arena, Team::Enemy, 20001, "Troop.Inf.Swordsman",
                                    CharType::Troop, CharClass::Inf, {});
    EXPECT_EQ(analytics->GetBattleStats(), BattleStats{});
}

TEST_F(AnalyticsFixture, KillerTagsOutsideTheTableCountOnlyTheKill) {
    // The killer's tag is passed in directly, since 9 matches no known tag. The kill and its
    // victim class still count, but no counter for the killer's kind is raised.
    analytics->ProcBattleStats(BattleType::Arena, CharTag::Cav, CharTag(9));
    BattleStats expected;
    expected.kill_count_any_conquest = 1;
    expected.kill_count_cav_conquest = 1;
    EXPECT_EQ(analytics->GetBattleStats(), expected);
}

TEST_F(AnalyticsFixture, OneInstanceServesTheRunAndNoAdServiceIsNoFault) {
    EXPECT_EQ(BehavioralAnalytics::Instance(), analytics);
    engine::Object* second = world.CreateObject("Analytics2");
    second->AddComponent<BehavioralAnalytics>();
    // The newcomer gives up its own object and leaves the first instance in charge.
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_EQ(BehavioralAnalytics::Instance(), analytics);

    // No ad facade in this world: the end of a battle plays on.
    analytics->Notify_EndBattle(BattleResultData{});
    world.Step(0.02);
    // The step has removed the second component by now, and its going must not clear the instance
    // that belongs to the first.
    EXPECT_EQ(BehavioralAnalytics::Instance(), analytics);
}

TEST(BehavioralAnalyticsLife, OutlivesTheSceneButLetsItsBattleFieldGo) {
    engine::World world;
    engine::log::ResetFaults();
    engine::Object* field = world.CreateObject("BattleField");
    // The holder starts as a child of the field, unlike the one the fixture creates at the root,
    // so the component has to detach it to outlive the scene.
    engine::Object* holder = world.CreateObject("Statistics", field);
    holder->AddComponent<BehavioralAnalytics>();
    world.Step(0.02);
    // The statistics leave the field and survive scene loads on their own;
    // the field, with its units, goes with its scene.
    EXPECT_TRUE(holder->IsPersistent());
    EXPECT_EQ(holder->Parent(), nullptr);
    EXPECT_FALSE(field->IsPersistent());
    EXPECT_EQ(engine::log::FaultCount(), 0);
}
