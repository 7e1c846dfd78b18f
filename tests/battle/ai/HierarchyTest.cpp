/*
 * Checks the layers above the single unit: groups shared by units of one id and side, class AIs
 * that gather the groups of one class, and the manager that sends a turn down through them. A turn
 * carries the attacking group's number, and each layer decides whether to act on it. The later
 * tests cover the special cases: matchlocks that count bullets by turn, cavalry that may hold its
 * charge until the front lines match, and skirmishers whose group hands out the targets. Where an
 * effect comes from an update and not from the turn itself, the test steps a frame before looking.
 */
#include "AIFixture.h"

#include <memory>
#include <tuple>
#include <vector>

#include "battle/ai/CavalryClassAI.h"
#include "battle/ai/ChevalierAI.h"
#include "battle/ai/ChevalierGroupAI.h"
#include "battle/ai/ClassAI.h"
#include "battle/ai/FootKnightAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/ai/InfantryAI.h"
#include "battle/ai/MatchlockGroupAI.h"
#include "battle/ai/SkirmisherAI.h"
#include "battle/ai/SkirmisherGroupAI.h"
#include "battle/ai/TauntGroupAI.h"
#include "battle/rules/Target.h"
#include "data/assets/SkillAsset.h"

using namespace aitest;

namespace {

// Adds nothing to the fixture; it gives these tests their own suite name.
struct HierarchyTest : AIFixture {};

// Four units make three groups: the two Player swordsmen share one, the Enemy's swordsman has
// another and the bowman a third. Each group here is the first of its class and side, so there are
// also three class AIs, listed in order of creation. Cavalry has none, and asking for it gives
// null.
TEST_F(HierarchyTest, GroupsAreSharedByCardAndSideAndFiledUnderTheirClass) {
    auto* a = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player});
    auto* b = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player});
    auto* c = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy});
    auto* d = Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Player});
    EXPECT_EQ(a->GetGroupAI(), b->GetGroupAI());
    EXPECT_NE(a->GetGroupAI(), c->GetGroupAI());
    EXPECT_EQ(a->GetGroupAI()->CharAIs().Count(), 2);
    EXPECT_TRUE(a->GetGroupAI()->CharAIs().IsReadOnly());
    ASSERT_EQ(manager->ClassAIs().size(), 3u);
    EXPECT_EQ(manager->GetClassAI(CharClass::Inf, Team::Player), manager->ClassAIs()[0].get());
    EXPECT_NE(dynamic_cast<InfantryClassAI*>(manager->GetClassAI(CharClass::Inf, Team::Enemy)), nullptr);
    EXPECT_NE(dynamic_cast<SkirmisherClassAI*>(manager->GetClassAI(CharClass::Skr, Team::Player)), nullptr);
    EXPECT_EQ(manager->GetClassAI(CharClass::Cav, Team::Player), nullptr);
    EXPECT_EQ(d->GetGroupAI()->GetCharClass(), CharClass::Skr);
    EXPECT_EQ(manager->GetClassAI(CharClass::Inf, Team::Player)->GetAllCharAIs().size(), 2u);
}

// Every unit has a different id on purpose. Groups are shared by id and side, so a repeated id
// would return the group made for the earlier unit and say nothing about the later one's choice.
TEST_F(HierarchyTest, EachUnitAIChoosesItsGroupKind) {
    EXPECT_NE(dynamic_cast<FootKnightGroupAI*>(Make<FootKnightAI>({"Troop.Inf.Knight"})->GetGroupAI()), nullptr);
    EXPECT_NE(dynamic_cast<MiniStoneGroupAI*>(Make<MiniStoneAI>({"Troop.Inf.MiniStone"})->GetGroupAI()), nullptr);
    EXPECT_NE(dynamic_cast<SkirmisherGroupAI*>(Make<SkirmisherAI>({"Troop.Skr.Bowman"})->GetGroupAI()), nullptr);
    EXPECT_NE(dynamic_cast<MatchlockGroupAI*>(Make<MatchlockAI>({"Troop.Skr.Matchlock"})->GetGroupAI()), nullptr);
    GroupAI* horse = Make<ChevalierAI>({"Troop.Cav.Horseman"})->GetGroupAI();
    EXPECT_NE(dynamic_cast<ChevalierGroupAI*>(horse), nullptr);
    // The horseman's group must be the plain cavalry kind, so this cast has to fail where the one
    // for the horse archer succeeds.
    EXPECT_EQ(dynamic_cast<HorseArcherGroupAI*>(horse), nullptr);
    EXPECT_NE(dynamic_cast<HorseArcherGroupAI*>(Make<HorseArcherAI>({"Troop.Cav.HorseArcher"})->GetGroupAI()), nullptr);
    EXPECT_NE(dynamic_cast<CavalryClassAI*>(manager->GetClassAI(CharClass::Cav, Team::Player)), nullptr);
}

// The second unit keeps the group in use, so the pointer taken earlier can still be checked. The
// frame after Destroy lets the removal happen; then the remaining unit moves up to index 0.
TEST_F(HierarchyTest, AUnitLeavesItsGroupWhenDestroyed) {
    auto* a = Make<InfantryAI>({"Troop.Inf.Swordsman"});
    auto* b = Make<InfantryAI>({"Troop.Inf.Swordsman"});
    GroupAI* group = a->GetGroupAI();
    engine::Object::Destroy(a->GetObject());
    Frame();
    ASSERT_EQ(group->CharAIs().Count(), 1);
    EXPECT_EQ(group->CharAIs()[0], b);
    EXPECT_TRUE(group->IsSelfTurn(0));
    EXPECT_FALSE(group->IsSelfTurn(1));
}

// Counts what a group's own public calls reach.
struct CountingGroup : GroupAI {
    using GroupAI::GroupAI;
    // Both hooks record the call first and then pass it to the base, so members still react as
    // they would in an ordinary group.
    int updates = 0;
    std::vector<std::tuple<int, bool, int>> turns;
    void OnUpdate() override {
        ++updates;
        GroupAI::OnUpdate();
    }
    void OnBeginTurn(int turn, bool selfTurn, int attackingGroupId) override {
        turns.emplace_back(turn, selfTurn, attackingGroupId);
        GroupAI::OnBeginTurn(turn, selfTurn, attackingGroupId);
    }
};

// An update is dropped when the group is empty, but the turn hook runs regardless: the turn list
// holds three entries, including the one from before any unit joined. A member reacts when the
// turn is marked as its own, so turn 2 leaves it without a role and turn 3 starts it.
TEST_F(HierarchyTest, AGroupUpdatesOnlyWithMembersAndPassesItsTurnOnAsGiven) {
    auto group = std::make_unique<CountingGroup>("Troop.Inf.Swordsman", Team::Player);
    group->Update();
    group->BeginTurn(1, true, 0);  // no members: the hook runs, nobody moves
    EXPECT_EQ(group->updates, 0);

    auto* ai = Make<InfantryAI>({"Troop.Inf.Swordsman"});
    // Make has already put the unit in the manager's group; this adds it to the hand-made one as
    // well.
    group->RegisterAI(ai);
    group->Update();
    EXPECT_EQ(group->updates, 1);
    group->BeginTurn(2, false, 1);
    EXPECT_EQ(ai->Role(), AttackRole::None);  // not its class's turn
    group->BeginTurn(3, true, 0);
    EXPECT_EQ(ai->Role(), AttackRole::Aggressive);
    EXPECT_EQ(ai->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(group->turns, (std::vector<std::tuple<int, bool, int>>{{1, true, 0}, {2, false, 1}, {3, true, 0}}));
    // Takes the unit out while the group still exists, since the group ends with this test body
    // and the unit lives on in the world.
    group->UnregisterAI(ai);
}

// A new group starts out reloading, so its first turn fills it to 2 bullets. Its own turns then
// run 2, 1, 0 and 2 again, with the reload falling on the 0. No frame is stepped, so the count
// must follow the turns and not the shots fired.
TEST_F(HierarchyTest, MatchlocksFireOnTwoOwnTurnsAndReloadOnTheThird) {
    auto* gun = Make<MatchlockAI>({"Troop.Skr.Matchlock"});
    auto* group = dynamic_cast<MatchlockGroupAI*>(gun->GetGroupAI());
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->Reloading());
    struct Step {
        int groupId;
        int bullets;
        bool reload;
    };
    // Infantry turns in between change nothing.
    for (auto [id, bullets, reload] :
         {Step{1, 2, false}, Step{0, 2, false}, Step{1, 1, false}, Step{1, 0, true}, Step{1, 2, false}}) {
        manager->BeginTurn(1, id);
        EXPECT_EQ(group->BulletCount(), bullets) << "group " << id;
        EXPECT_EQ(group->Reloading(), reload);
        group->FinishTurn(1);
        EXPECT_EQ(group->Role(), AttackRole::None);
    }
    // The last row left 2 bullets, so this turn brings the count to 1 and is one for firing.
    manager->BeginTurn(1, 1);
    EXPECT_EQ(group->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(group->Role(), AttackRole::Aggressive);
    group->StopAttack();
    EXPECT_EQ(group->Action(), CharacterAI::AIAction::None);
}

// The same unit sees an infantry turn and then its own, so the first check shows that a foreign
// turn does not reach it. It gets role and action in the second, but no order to run.
TEST_F(HierarchyTest, SkirmisherGroupsStartTheirMembersOnlyOnTheirOwnTurn) {
    auto* bow = Make<SkirmisherAI>({"Troop.Skr.Bowman"});
    manager->BeginTurn(1, 0);
    EXPECT_EQ(bow->Role(), AttackRole::None);
    manager->BeginTurn(2, 1);
    EXPECT_EQ(bow->Role(), AttackRole::Aggressive);
    EXPECT_EQ(bow->Action(), CharacterAI::AIAction::Attack);
    // A skirmisher stands where it is while its group fires for it.
    EXPECT_NE(UnitOf(bow)->NextState(), HeroState::Run);
}

// Cavalry of both sides, the Player's standing `playerGroupsInFront` groups back.
struct CavalryTest : AIFixture {
    ChevalierAI* player = nullptr;
    // Stays null when Setup is called without enemy cavalry.
    ChevalierAI* enemy = nullptr;

    // Lines the sides up by depth. The Player's cavalry at x = -4 has infantry at -2 and, with two
    // groups, bowmen at -3 before it; the Enemy's cavalry at 3 has one infantry group at 2. The
    // frame runs before the turn so that all units have been updated once when the cavalry's turn
    // begins.
    void Setup(bool enemyCavalry, int playerInfantryGroups) {
        battle->ChangeBattlePhase(BattlePhase::MoveToOpponent);
        if (playerInfantryGroups > 0) Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-2, 0, 0}});
        if (playerInfantryGroups > 1) Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Player, {-3, 0, 0}});
        Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}});
        player = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Player, {-4, 0, 0}});
        if (enemyCavalry) enemy = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Enemy, {3, 0, 0}});
        Frame();
        manager->BeginTurn(1, 2);
    }
    // Gives null if the class AI is missing or of another kind, so callers check it before use.
    CavalryClassAI* PlayerClass() {
        return dynamic_cast<CavalryClassAI*>(manager->GetClassAI(CharClass::Cav, Team::Player));
    }
};

// Each side has one group ahead of its cavalry, so neither has farther to ride. The single turn
// call must start both sides.
TEST_F(CavalryTest, BothSidesChargeAtOnceFromTheSameDepth) {
    Setup(true, 1);
    EXPECT_EQ(player->Role(), AttackRole::Aggressive);
    EXPECT_EQ(enemy->Role(), AttackRole::Aggressive);
    EXPECT_EQ(UnitOf(enemy)->NextState(), HeroState::Run);
}

// The Player's cavalry stands two groups deep, but with no opposing cavalry there is nobody to
// wait for, and it charges straight away.
TEST_F(CavalryTest, CavalryOnOneSideChargesAtOnce) {
    Setup(false, 2);
    EXPECT_EQ(player->Role(), AttackRole::Aggressive);
    EXPECT_EQ(UnitOf(player)->NextState(), HeroState::Run);
}

// Two groups stand before the Player's cavalry and one before the Enemy's, so the Player sets off
// first, running but still without a role. The Enemy's front is at x = 2, and its mirror image at
// -2 is the mark: -2.1 is short of it, -2.0 reaches it, and both sides then turn aggressive in the
// same frame.
TEST_F(CavalryTest, TheDeeperSideRidesFirstAndReleasesTheOtherAtTheMirroredFront) {
    Setup(true, 2);
    CavalryClassAI* cls = PlayerClass();
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(cls->MoveFirst());
    EXPECT_FLOAT_EQ(cls->OpGroupX(), 2);  // the enemy's front-most unit
    EXPECT_EQ(UnitOf(player)->NextState(), HeroState::Run);
    EXPECT_EQ(player->Role(), AttackRole::None);
    EXPECT_EQ(enemy->Role(), AttackRole::None);
    UnitOf(player)->GetTransform()->SetPosition({-2.1f, 0, 0});
    Frame();
    EXPECT_TRUE(cls->MoveFirst());
    UnitOf(player)->GetTransform()->SetPosition({-2.0f, 0, 0});
    Frame();
    EXPECT_FALSE(cls->MoveFirst());
    EXPECT_EQ(player->Role(), AttackRole::Aggressive);
    EXPECT_EQ(enemy->Role(), AttackRole::Aggressive);
    EXPECT_EQ(UnitOf(enemy)->NextState(), HeroState::Run);
}

}  // namespace

namespace {

struct VolleyTest : AIFixture {
    // The 2 s delay is long enough that no second volley can be due within the few frames these
    // tests run.
    SkillModel shot = MakeSkill("Shot", AnimTrigger::Attack1, SkillRange::Ranged, 2.0f);
};

// Two bowmen face three enemies at x = 1, 1.5 and 3. The rear one takes the farthest and the front
// one the next, which leaves the nearest without a shot. Targets come from the group, so both fire
// in the same frame.
TEST_F(VolleyTest, SkirmishersFireTogetherSpreadFarToNear) {
    auto* front = Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Player, {-3, 0, 0}, 100, {shot}, 0, 0});
    auto* back = Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Player, {-3.5f, 0, 0}, 100, {shot}, 1, 0});
    auto* near = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}, 100, {}, 0, 0});
    auto* middle = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {1.5f, 0, 0}, 100, {}, 1, 0});
    auto* far = Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Enemy, {3, 0, 0}, 100, {}, 0, 0});
    battle->ChangeBattlePhase(BattlePhase::MoveToOpponent);
    manager->BeginTurn(1, 1);
    auto* group = dynamic_cast<SkirmisherGroupAI*>(front->GetGroupAI());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Role(), AttackRole::Aggressive);
    Frame();
    for (auto* ai : {front, back}) {
        EXPECT_EQ(UnitOf(ai)->NextState(), HeroState::Attack);
        // A tick still near 0 right after the volley shows that each member has begun its own
        // waiting time.
        EXPECT_LT(ai->GetSkill()->DelayTick(), 0.1f);
    }
    ASSERT_NE(UnitOf(back)->GetTarget(), nullptr);
    ASSERT_NE(UnitOf(front)->GetTarget(), nullptr);
    EXPECT_EQ(UnitOf(back)->GetTarget()->Id(), UnitOf(far)->Id());
    EXPECT_EQ(UnitOf(front)->GetTarget()->Id(), UnitOf(middle)->Id());
    EXPECT_EQ(UnitOf(front)->GetTarget()->GetAccuracy(), Accuracy::Definite);
    (void)near;
    // The next volley waits for the first member's cool-down.
    UnitOf(front)->SetTarget(nullptr);
    // Three frames are 0.1 s of the 2 s delay. The target was cleared beforehand, so a volley
    // fired too early would show up as a new one.
    Frames(3);
    EXPECT_EQ(UnitOf(front)->GetTarget(), nullptr);
    group->FinishTurn(1);
    EXPECT_EQ(group->Role(), AttackRole::None);
}

// Both sides have a matchlock group, and the turns reach both. The Player's unit has the reload
// skill and the asset naming it; the Enemy's has neither, so its id comes back empty and it sits
// out the reload without an attack.
TEST_F(VolleyTest, MatchlocksPlayTheirReloadAtTheFirstEnemyAndSkipItWithoutTheSkill) {
    SkillModel reload = MakeSkill("Reload", AnimTrigger::Attack2, SkillRange::Ranged);
    std::unique_ptr<SkillAsset> asset(new SkillAsset());
    asset->SetAssetName("Reload");
    auto* gun = Make<MatchlockAI>({"Troop.Skr.Matchlock", Team::Player, {-3, 0, 0}, 100, {shot, reload}});
    auto* bare = Make<MatchlockAI>({"Troop.Skr.Matchlock", Team::Enemy, {3, 0.5f, 0}, 100, {shot}});
    // Stands nearer than the Enemy's matchlock, at 1 against 3, but was made after it. The reload
    // is aimed at the first enemy in the list, so this one must not be chosen.
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0.5f, 0}});
    SetField(gun, "_reloadSkill", engine::Ref<SkillAsset>(asset.get()));
    EXPECT_EQ(gun->GetReloadSkillId(), "Reload");
    EXPECT_EQ(bare->GetReloadSkillId(), "");
    // The group goes to 2, 1 and then 0 bullets over three turns, and the third puts it into
    // reloading. The frame that follows plays the reload.
    for (int turn = 1; turn <= 3; ++turn) manager->BeginTurn(turn, 1);
    ASSERT_TRUE(dynamic_cast<MatchlockGroupAI*>(gun->GetGroupAI())->Reloading());
    Frame();
    EXPECT_EQ(UnitOf(gun)->NextState(), HeroState::Attack);
    EXPECT_EQ(UnitOf(gun)->UsingSkillId(), gun->GetSkill()->GetSkill(std::string("Reload"))->_hashId);
    ASSERT_NE(UnitOf(gun)->GetTarget(), nullptr);
    EXPECT_EQ(UnitOf(gun)->GetTarget()->Id(), UnitOf(bare)->Id());  // the first enemy listed
    EXPECT_NE(UnitOf(bare)->NextState(), HeroState::Attack);
}

}  // namespace
