/*
 * Checks the rules one unit's AI follows: when a target counts as ahead or in reach, how hits,
 * aimed charges and turns change its role, action and lock, and whom it chooses to strike. The
 * tests place units through the fixture, set the battle phase, then either call a single rule
 * directly or step frames and read the result from the unit. OpenAI lifts the hooks needed for the
 * direct calls. Phase order matters in the reaction tests, because a hit or a charge reported
 * before the Attack phase leaves the role as it was. Reach is handled as a squared distance, so a
 * reach of 3 appears as 9.
 */
#include "AIFixture.h"

#include "battle/BattleUID.h"
#include "battle/ai/GroupAI.h"
#include "battle/ai/InfantryAI.h"
#include "battle/projectiles/Projectile.h"
#include "battle/rules/Target.h"
#include "battle/unit/Movement.h"

using namespace aitest;

namespace {

// Exposes the hooks so that single rules can be checked on their own.
struct OpenAI : CharacterAI {
    // Passes on the base's fields alone, since this type adds none of its own.
    static void Describe(engine::Fields<OpenAI>& f) { f.Base<CharacterAI>(); }
    using CharacterAI::OnAI_Enough_AttackRange;
    using CharacterAI::OnAI_IsTarget_InFront;
    using CharacterAI::ProcAttack;
};

struct CharacterAITest : AIFixture {
    // The first skill handed to Make supplies both rotations, here through Attack1. The 1 s delay
    // is what the cool-down test waits out.
    SkillModel melee = MakeSkill("Hit", AnimTrigger::Attack1, SkillRange::Melee, 1.0f);
};

// Both limits are inclusive. With a squared reach of 1.0, an attacker accepts 1.0 and refuses
// 1.01, while a defender is allowed 1.2 times as much and so accepts 1.2 and refuses 1.21. A unit
// without a role has nothing in reach, even at distance 0.
TEST_F(CharacterAITest, RangeTestDependsOnRole) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman"});
    struct Row {
        AttackRole role;
        float sqrTarget;
        bool inRange;
    };
    for (auto [role, sqr, expected] :
         {Row{AttackRole::Aggressive, 1.0f, true}, Row{AttackRole::Aggressive, 1.01f, false},
          Row{AttackRole::Defensive, 1.2f, true}, Row{AttackRole::Defensive, 1.21f, false},
          Row{AttackRole::None, 0.0f, false}}) {
        ai->SetRole(role);
        EXPECT_EQ(ai->OnAI_Enough_AttackRange(nullptr, sqr, 1.0f), expected) << int(role) << " " << sqr;
    }
}

// Make faces the Player's units right and the Enemy's left, so ahead means a larger x for one side
// and a smaller x for the other. The comparison is strict: two units at x = 0 are not ahead of
// each other, whatever their y.
TEST_F(CharacterAITest, InFrontFollowsTheTeamsDirectionAndEqualXIsNever) {
    auto* player = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}});
    auto* enemy = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}});
    auto* level = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {0, 0.5f, 0}});
    EXPECT_TRUE(player->OnAI_IsTarget_InFront(UnitOf(enemy)));
    EXPECT_TRUE(enemy->OnAI_IsTarget_InFront(UnitOf(player)));
    EXPECT_FALSE(player->OnAI_IsTarget_InFront(UnitOf(level)));
    EXPECT_FALSE(level->OnAI_IsTarget_InFront(UnitOf(player)));
}

TEST_F(CharacterAITest, TheOpenQueriesAnswerAsTheTurnsOwnRulesDo) {
    // The last two numbers are the node's row and column. This unit and the facing one share
    // column 0, which is what the search for the opponent in front goes by; the others stand in
    // columns 4 and 6.
    auto* ai = Make<CharacterAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}, 100, {}, 0, 0});
    auto* facing = Make<CharacterAI>({"Troop.Inf.Swordsman", Team::Enemy, {3, 0.5f, 0}, 100, {}, 0, 0});
    auto* behind = Make<CharacterAI>({"Troop.Inf.Swordsman", Team::Enemy, {-1, 0, 0}, 100, {}, 0, 4});
    auto* fallen = Make<CharacterAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}, 100, {}, 0, 6});
    // Takes all 100 hit points and then calls Die, so this unit is ahead at x = 2 but no longer
    // counts as a living target.
    UnitOf(fallen)->GetHealth()->ChangeHp(-100, "o", 1, "a", 2);
    UnitOf(fallen)->Die();

    EXPECT_TRUE(ai->AI_IsTarget_InFront(UnitOf(facing)));
    EXPECT_FALSE(ai->AI_IsTarget_InFront(UnitOf(behind)));
    // The facing unit is 3 away in x and 0.5 in y; counting both would give 9.25 instead of 9.
    EXPECT_FLOAT_EQ(ai->AI_GetTarget_SqrRange(UnitOf(facing)), 9) << "only the x distance counts";
    EXPECT_FLOAT_EQ(ai->AI_GetTarget_SqrRange(UnitOf(behind)), 1);
    // Opponents ahead and alive; the unit's own side whatever its place.
    std::vector<engine::Ref<Character>> targets{engine::Ref<Character>(UnitOf(behind))};
    // The list goes in holding the unit behind and must come out without it, so the query replaces
    // old contents rather than adding to them.
    ai->AI_GetTargetChars(Team::Enemy, targets);
    EXPECT_EQ(targets, (std::vector<engine::Ref<Character>>{UnitOf(facing)}));
    ai->AI_GetTargetChars(Team::Player, targets);
    EXPECT_EQ(targets, (std::vector<engine::Ref<Character>>{UnitOf(ai)}));
    EXPECT_EQ(ai->AI_FindOpponent_InFrontOf(), UnitOf(facing)) << "the opponent facing the unit's column";

    // A group made on request is a plain one, not filed with the manager.
    std::unique_ptr<GroupAI> group = ai->AI_CreateGroup("Troop.Skr.Bowman", Team::Enemy);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->CharId(), "Troop.Skr.Bowman");
    EXPECT_EQ(group->GetTeam(), Team::Enemy);
    // A null answer here proves that the request left no entry under this id and side, so the
    // caller's unique_ptr is what keeps the group alive.
    EXPECT_EQ(manager->GetGroupAI("Troop.Skr.Bowman", Team::Enemy), nullptr);
}

TEST_F(CharacterAITest, WalkHomeOnlyWhenAwayFromTheNode) {
    auto* home = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0, 0}});
    auto* away = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0.5f, 0}});
    // Faces the unit the wrong way and, below, gives it an action, so that the reset has something
    // visible to undo.
    UnitOf(home)->SetDirection(FaceDirection::Left);
    UnitOf(away)->GetTransform()->SetPosition({-1.06f, 0.5f, 0});
    home->SetAction(CharacterAI::AIAction::Attack);
    away->SetRole(AttackRole::Aggressive);
    EXPECT_FALSE(home->AI_MoveBackFormation());
    EXPECT_EQ(UnitOf(home)->Direction(), FaceDirection::Right);
    EXPECT_EQ(home->Action(), CharacterAI::AIAction::None);
    EXPECT_TRUE(away->AI_MoveBackFormation());
    EXPECT_EQ(UnitOf(away)->NextState(), HeroState::MoveBack);
    EXPECT_EQ(away->GetMovement()->GetMoveType(), Movement::MoveType::ToHome);
    EXPECT_EQ(away->Role(), AttackRole::None);
}

// Two locks are unusable: none at all, and one on a unit whose uid is 0. Neither may put the unit
// into the Attack state or enter an id in its list of attacked units.
TEST_F(CharacterAITest, AnAttackWithoutAUsableLockStartsNothing) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}, 100, {melee}});
    auto* foe = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {0.5f, 0, 0}});
    Frame();
    SkillModel* skill = ai->GetSkill()->GetSkill(std::string("Hit"));
    ASSERT_NE(skill, nullptr);
    ai->AI_Attack(skill, AttackRole::Aggressive);  // no lock at all
    EXPECT_NE(UnitOf(ai)->NextState(), HeroState::Attack);
    UnitOf(foe)->SetCharId(0);  // a lock on uid 0
    ai->AI_LockTarget(UnitOf(foe), Accuracy::None);
    ai->AI_Attack(skill, AttackRole::Aggressive);
    EXPECT_NE(UnitOf(ai)->NextState(), HeroState::Attack);
    EXPECT_TRUE(ai->AttackedCharIds().empty());
}

// A hit is answered when three things hold: the Attack phase is on, the attacker's id is a unit's,
// and the defender has no role yet. Make numbers units from 10000 and 20000, so 30001 lies outside
// both ranges. The last attacker is recorded together with the role, which is why the hit from
// 20002 leaves 20001 in place.
TEST_F(CharacterAITest, OnlyAUnitsHitDuringTheAttackPhaseTurnsDefensive) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman"});
    battle->ChangeBattlePhase(BattlePhase::MoveToOpponent);
    ai->NotifyBeAttacked(20001, 40001);
    EXPECT_EQ(ai->Role(), AttackRole::None);
    battle->ChangeBattlePhase(BattlePhase::Attack);
    ai->NotifyBeAttacked(30001, 40002);  // an advisor's shot
    EXPECT_EQ(ai->Role(), AttackRole::None);
    ai->NotifyBeAttacked(20001, 40003);
    EXPECT_EQ(ai->Role(), AttackRole::Defensive);
    EXPECT_EQ(ai->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(ai->LastAttackedByCharId(), 20001);
    ai->NotifyBeAttacked(20002, 40004);  // already has a role
    EXPECT_EQ(ai->LastAttackedByCharId(), 20001);
}

// The conditions match those for a hit, with one more: the projectile must exist and have the
// Charge range. Each call before the last two breaks one condition and must leave the role at
// None.
TEST_F(CharacterAITest, InfantryMeetsACavalryChargeAimedAtItBeforeItLands) {
    auto* ai = Make<InfantryAI>({"Troop.Inf.Swordsman"});
    auto* shot = world.CreateObject("Shot")->AddComponent<Projectile>();
    auto* charge = world.CreateObject("Charge")->AddComponent<Projectile>();
    charge->SetSkillRange(SkillRange::Charge);
    battle->ChangeBattlePhase(BattlePhase::MoveToOpponent);
    ai->AI_NotifyBeAimed(20001, charge);  // not yet the attack phase
    battle->ChangeBattlePhase(BattlePhase::Attack);
    ai->AI_NotifyBeAimed(20001, nullptr);
    ai->AI_NotifyBeAimed(20001, shot);    // only a charge is met early
    ai->AI_NotifyBeAimed(30001, charge);  // an advisor's
    EXPECT_EQ(ai->Role(), AttackRole::None);
    ai->AI_NotifyBeAimed(20001, charge);
    EXPECT_EQ(ai->Role(), AttackRole::Defensive);
    EXPECT_EQ(ai->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(ai->LastAttackedByCharId(), 20001);
    ai->AI_NotifyBeAimed(20002, charge);  // already defending
    EXPECT_EQ(ai->LastAttackedByCharId(), 20001);
}

// Using the skill by hand starts its 1 s delay before the unit meets a foe 0.8 away. Until it runs
// out the unit has to idle and keep its lock; the strike then hands the foe over to the target and
// the attacked list and releases the lock.
TEST_F(CharacterAITest, AUnitOnCoolDownStandsKeepsItsLockAndStrikesWhenReady) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}, 100, {melee}});
    auto* foe = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {0.8f, 0, 0}});
    battle->ChangeBattlePhase(BattlePhase::Attack);
    SkillModel* skill = ai->GetSkill()->GetSkill(std::string("Hit"));
    ASSERT_NE(skill, nullptr);
    ai->GetSkill()->UseSkill(*skill);  // just used: 1 s to wait
    ai->Aggressive();
    UnitOf(ai)->Move();
    Frames(2);
    EXPECT_EQ(UnitOf(ai)->NextState(), HeroState::Idle);
    ASSERT_NE(ai->Locked(), nullptr);
    EXPECT_EQ(ai->Locked()->Id(), UnitOf(foe)->Id());
    // Forty frames of 1/30 s are about 1.33 s, enough to outlast the 1 s delay, while the bound
    // keeps a unit that never strikes from looping forever.
    for (int i = 0; i < 40 && UnitOf(ai)->NextState() != HeroState::Attack; ++i) Frame();
    EXPECT_EQ(UnitOf(ai)->NextState(), HeroState::Attack);
    ASSERT_NE(UnitOf(ai)->GetTarget(), nullptr);
    EXPECT_EQ(ai->AttackedCharIds(), std::vector<int>{UnitOf(foe)->Id()});
    EXPECT_EQ(ai->Locked(), nullptr);
}

// The lock is set by hand because the foe, at x = -1.5, is already behind the unit at x = -1.
// ProcAttack must let go of it and keep the unit running instead of turning it round.
TEST_F(CharacterAITest, AnAggressiveUnitWhoseTargetIsBehindRunsOnAndDropsIt) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0, 0}, 100, {melee}});
    auto* foe = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {-1.5f, 0, 0}});
    Frame();
    battle->ChangeBattlePhase(BattlePhase::Attack);
    ai->Aggressive();
    ai->AI_LockTarget(UnitOf(foe), Accuracy::None);
    ai->ProcAttack();
    EXPECT_EQ(UnitOf(ai)->NextState(), HeroState::Run);
    EXPECT_EQ(ai->Locked(), nullptr);
}

// Walks through the order of preference in one battle, so each stage depends on what the earlier
// ones left behind: the attacker is moved out of its privilege, then the opponent in front loses
// its health, and after that the choice falls to the bands.
TEST_F(CharacterAITest, TargetChoiceTakesTheAttackerThenTheOpponentInFrontThenTheNarrowestBand) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}, 100, {melee}, 0, 0});
    auto* inFront = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {5, 0, 0}, 100, {}, 0, 0});
    auto* attacker = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {1.0f, 0.5f, 0}, 100, {}, 0, 4});
    auto* nearest = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {0.6f, 0, 0}, 100, {}, 0, 6});
    std::vector<engine::Ref<Character>> all;
    for (auto* foe : {inFront, attacker, nearest}) all.emplace_back(UnitOf(foe));
    battle->ChangeBattlePhase(BattlePhase::Attack);

    // A defender answers its last attacker while it stands within 1.2 x the
    // squared reach and ahead, nearer units notwithstanding.
    ai->NotifyBeAttacked(UnitOf(attacker)->Id(), 40001);
    ASSERT_EQ(ai->Role(), AttackRole::Defensive);
    EXPECT_EQ(ai->AI_FindTarget(all, 1, nullptr), UnitOf(attacker));
    // The squared x distance grows from 1.0 to 1.21, just past 1.2, so the choice falls to the
    // unit at 0.6, whose square is 0.36.
    UnitOf(attacker)->GetTransform()->SetPosition({1.1f, 0.5f, 0});  // 1.21 > 1.2: no longer privileged
    EXPECT_EQ(ai->AI_FindTarget(all, 1, nullptr), UnitOf(nearest));

    // An attacker takes the opponent that faced its column at the turn's
    // start, however far, while it lives and stands ahead.
    ai->AI_BeginTurn(1, false);
    // Both nodes are in column 0, so the turn's start picks this unit. It is 5 away, 25 squared,
    // and is still chosen below with a reach of 1.
    ASSERT_EQ(ai->TargetInFront(), UnitOf(inFront));
    ai->Aggressive();
    EXPECT_EQ(ai->AI_FindTarget(all, 1, nullptr), UnitOf(inFront));
    // Losing its health is enough to end the preference; Die is not called here.
    UnitOf(inFront)->GetHealth()->ChangeHp(-100, "o", 1, "a", 2);
    EXPECT_EQ(ai->AI_FindTarget(all, 1, nullptr), UnitOf(nearest));

    // Otherwise the band widens from one column's height: the narrowest band
    // holding anyone in reach decides, not the straight distance.
    auto* level = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {3, 0.1f, 0}, 100, {}, 1, 0});
    auto* offLine = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0.6f, 0}, 100, {}, 1, 4});
    auto* tooHigh = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {0.5f, 1.8f, 0}, 100, {}, 1, 6});
    auto* high = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 1.6f, 0}, 100, {}, 1, 8});
    ai->AI_BeginTurn(2, false);  // the opponent that faced the column has fallen
    std::vector<engine::Ref<Character>> band{UnitOf(offLine), UnitOf(level)};
    // The unit at height 0.1 wins although it is 3 away and the other, at height 0.6, is 1 away in
    // x. Its squared distance of 9 just meets the reach.
    EXPECT_EQ(ai->AI_FindTarget(band, 9, nullptr), UnitOf(level));
    std::vector<engine::Ref<Character>> edge{UnitOf(tooHigh), UnitOf(high)};
    // Both are well within reach in x, so height alone decides: 1.6 is still inside the widest
    // band and 1.8 is outside, even though that unit is nearer.
    EXPECT_EQ(ai->AI_FindTarget(edge, 9, nullptr), UnitOf(high)) << "the widest band is the class's line width";
    std::vector<engine::Ref<Character>> beyond{UnitOf(tooHigh)};
    EXPECT_EQ(ai->AI_FindTarget(beyond, 9, nullptr), nullptr);
}

// The opponent is noted at the turn's start and then moved from x = 4 to x = 1, behind the unit at
// x = 2. Nobody is left to strike, but as that opponent still lives, the idle unit must run on
// rather than stand.
TEST_F(CharacterAITest, AnIdleAttackerWithNobodyAheadRunsOnWhileItsOpponentInFrontLives) {
    auto* ai = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Player, {2, 0, 0}, 100, {melee}, 0, 0});
    auto* foe = Make<OpenAI>({"Troop.Inf.Swordsman", Team::Enemy, {4, 0, 0}, 100, {}, 0, 0});
    battle->ChangeBattlePhase(BattlePhase::Attack);
    ai->AI_BeginTurn(1, false);
    ASSERT_EQ(ai->TargetInFront(), UnitOf(foe));
    UnitOf(foe)->GetTransform()->SetPosition({1, 0, 0});  // it has passed the unit
    ai->Aggressive();
    ASSERT_EQ(UnitOf(ai)->State(), HeroState::Idle);
    ai->ProcAttack();
    EXPECT_EQ(UnitOf(ai)->NextState(), HeroState::Run) << "it runs on toward the end line";
    EXPECT_EQ(ai->GetMovement()->GetMoveType(), Movement::MoveType::ToEndLine);
}

}  // namespace
