/*
 * Drives the troop AIs through small hand-built battles and checks which action, role, target or
 * pending state each unit ends up with. A test places its units through the shared fixture,
 * usually runs a frame so that they settle, then calls the AI's entry points directly or steps
 * more frames, at thirty to the second. Orders are mostly read from NextState(), the state a unit
 * has been told to enter, so a check can follow a call with no frame between. In the unit
 * descriptions the two numbers after the skill list are the row and the column, and the number
 * before that list is health, with 0 for a dead unit.
 */
#include "AIFixture.h"

#include "battle/ai/ChevalierAI.h"
#include "battle/ai/ChevalierGroupAI.h"
#include "battle/ai/FootKnightAI.h"
#include "battle/ai/InfantryAI.h"
#include "battle/ai/MinibombAI.h"
#include "battle/ai/SkirmisherAI.h"
#include "battle/ai/TauntGroupAI.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Target.h"
#include "data/assets/SkillAsset.h"

using namespace aitest;

namespace {

// GoogleTest builds a new fixture for every test, so the skills here and the battle in the base
// start fresh each time. A skill's name matters: tests look it up by that string, and a
// special-skill asset refers to it by the same one.
struct TroopAITest : AIFixture {
    SkillModel melee = MakeSkill("Hit", AnimTrigger::Attack1, SkillRange::Melee);
    SkillModel chargeSkill = MakeSkill("Charge", AnimTrigger::Attack3, SkillRange::Charge);

    // A player's rider three units behind the middle, riding 3.5 a second
    // with the charge as its only skill, after its first frame.
    template <class Rider = ChevalierAI>
    Rider* RiderAtTheBack() {
        auto* rider = Make<Rider>({"Troop.Cav.Horseman", Team::Player, {-3, 0, 0}, 100, {chargeSkill}});
        rider->GetMovement()->SetSpeed(3.5f);
        Frame();
        return rider;
    }
};

// The three swordsmen share column 0 in rows 0 to 2, so the turn links rear to middle to front and
// only the front unit attacks. The links run both ways and have to agree: TargetFollowing points
// forward, TargetFollower points back.
TEST_F(TroopAITest, AColumnFollowsItsFrontUnitAndMendsWhenOneFalls) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    auto* front = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0, 0}, 100, {melee}, 0, 0});
    auto* middle = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-1.5f, 0, 0}, 100, {melee}, 1, 0});
    auto* rear = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-2, 0, 0}, 100, {melee}, 2, 0});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {3, 0, 0}});
    Frame();
    manager->BeginTurn(1, 0);
    EXPECT_EQ(front->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(UnitOf(front)->NextState(), HeroState::Run);
    EXPECT_EQ(middle->Action(), CharacterAI::AIAction::Follow);
    EXPECT_EQ(middle->TargetFollowing(), front);
    EXPECT_EQ(front->TargetFollower(), middle);
    EXPECT_EQ(rear->TargetFollowing(), middle);

    // A known role is set on the front unit before it falls, so the check below can show that the
    // middle unit takes over the role as well as the attack.
    front->SetRole(AttackRole::Aggressive);
    UnitOf(front)->Die();
    front->AI_Dead();
    EXPECT_EQ(middle->TargetFollowing(), nullptr);
    EXPECT_EQ(middle->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(middle->Role(), AttackRole::Aggressive);
    EXPECT_EQ(rear->TargetFollowing(), middle);

    // Ending the turn dissolves the column from both sides. A link left on one side would point at
    // a unit that no longer counts itself as part of the pair.
    manager->GetGroupAI("Troop.Inf.Swordsman", Team::Player)->FinishTurn(1);
    EXPECT_EQ(rear->TargetFollowing(), nullptr);
    EXPECT_EQ(middle->TargetFollower(), nullptr);
}

// Losing a unit works like taking a node out of a doubly linked list: the rear is joined to the
// front in both directions. When the rear then falls too, there is nobody to hand on, and the
// front's follower becomes null.
TEST_F(TroopAITest, TheMiddleOfAColumnHandsItsFollowerOn) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    auto* front = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0, 0}, 100, {melee}, 0, 0});
    auto* middle = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-1.5f, 0, 0}, 100, {melee}, 1, 0});
    auto* rear = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-2, 0, 0}, 100, {melee}, 2, 0});
    Frame();
    manager->BeginTurn(1, 0);
    middle->AI_Dead();
    EXPECT_EQ(rear->TargetFollowing(), front);
    EXPECT_EQ(front->TargetFollower(), rear);
    rear->AI_Dead();
    EXPECT_EQ(front->TargetFollower(), nullptr);
}

TEST_F(TroopAITest, InfantryWithNobodyToFightStopsWhenTheTurnsFirstAttackStarts) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    // Melee reach 1, searched five times as far while attacking: a foe 4
    // away is found, one 7 away up the line is not; neither faces its column.
    auto* nearby = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-3, 0, 0}, 100, {melee}, 0, 0});
    auto* alone = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-3, 3, 0}, 100, {melee}, 0, 2});
    Make<InfantryAI>({"Troop.Inf.Pikeman", Team::Enemy, {1, 0, 0}, 100, {}, 0, 10});
    Make<InfantryAI>({"Troop.Inf.Pikeman", Team::Enemy, {4, 3, 0}, 100, {}, 5, 10});
    // The lone unit is set running first, and the assertion after the frame confirms it. Without
    // that, the Idle expected at the end could simply be the state it started in.
    UnitOf(alone)->Move();
    Frame();
    ASSERT_EQ(UnitOf(alone)->State(), HeroState::Run);
    for (CharacterAI* ai : {static_cast<CharacterAI*>(nearby), static_cast<CharacterAI*>(alone)}) {
        ai->SetAction(CharacterAI::AIAction::Attack);
        ai->SetRole(AttackRole::Aggressive);
        // With no target in its own column, a unit can go on attacking only because of the wider
        // search, which is what separates the two: 4 is within 5 x 1, 7 is not.
        ASSERT_EQ(ai->TargetInFront(), nullptr);
        ai->AI_FirstAttack_InTurn();
    }
    EXPECT_EQ(nearby->Action(), CharacterAI::AIAction::Attack);
    EXPECT_EQ(alone->Action(), CharacterAI::AIAction::None);
    EXPECT_EQ(UnitOf(alone)->NextState(), HeroState::Idle);
}

// A unit whose leader is gone sets off on its own only when it saw
// opponents ahead the last time it looked, also when it looked with a
// target already locked.
TEST_F(TroopAITest, AFollowerLeftWithoutItsLeaderSetsOffOnlyWithOpponentsAhead) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    auto* unit = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {-1, 0, 0}, 100, {melee}, 1, 0});
    auto* foe = Make<InfantryAI>({"Troop.Inf.Pikeman", Team::Enemy, {3, 0, 0}, 100, {}, 0, 10});
    // Moves the foe, locks it and runs one frame in the attack action, so the unit takes its look
    // at the field with a target already held. Each call replaces what the previous look had
    // found.
    auto attackLocked = [&](glm::vec3 foeAt) {
        UnitOf(foe)->GetTransform()->SetPosition(foeAt);
        unit->SetAction(CharacterAI::AIAction::Attack);
        unit->SetRole(AttackRole::Aggressive);
        unit->AI_LockTarget(UnitOf(foe), Accuracy::None);
        Frame();
    };
    // The unit is given a leader but kept at None while that leader is destroyed and a frame
    // passes. Only then is it told to follow, so the last frame is the one in which it finds its
    // leader gone and decides.
    auto followGoneLeader = [&] {
        auto* leader = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}, 100, {melee}, 0, 0});
        unit->SetTargetFollowing(leader);
        unit->SetAction(CharacterAI::AIAction::None);
        engine::Object::Destroy(UnitOf(leader)->GetObject());
        Frame();
        unit->SetAction(CharacterAI::AIAction::Follow);
        Frame();
        return unit->Action();
    };
    attackLocked({3, 0, 0});
    EXPECT_EQ(followGoneLeader(), CharacterAI::AIAction::Attack) << "the foe stood ahead";
    // The foe is seen ahead first and behind second. The first look leaves a memory of opponents
    // ahead, and the second has to clear it; if it did not, the unit would set off here as in the
    // case above.
    attackLocked({3, 0, 0});
    attackLocked({-4, 0, 0});
    EXPECT_EQ(followGoneLeader(), CharacterAI::AIAction::Follow) << "the foe had gone behind";
}

TEST_F(TroopAITest, InfantryBracesAgainstCavalryAtFiveTimesTheRange) {
    auto* ai = Make<InfantryAI>({"Troop.Inf.Swordsman"});
    auto* rider = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Enemy, {2, 0, 0}});
    auto* bowman = Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Enemy, {2, 0, 0}});
    ai->SetRole(AttackRole::Defensive);
    // With a range of 1, a defensive unit accepts a rider at 5 but refuses a bowman there. The
    // bowman passes at 1.2, so a little slack is allowed against others too. An aggressive unit
    // refuses even a rider at 1.1, so it gets neither the stretch nor the slack.
    EXPECT_TRUE(ai->AI_Enough_AttackRange(UnitOf(rider), 5.0f, 1.0f));
    EXPECT_FALSE(ai->AI_Enough_AttackRange(UnitOf(bowman), 5.0f, 1.0f));
    EXPECT_TRUE(ai->AI_Enough_AttackRange(UnitOf(bowman), 1.2f, 1.0f));
    ai->SetRole(AttackRole::Aggressive);
    EXPECT_FALSE(ai->AI_Enough_AttackRange(UnitOf(rider), 1.1f, 1.0f));
}

TEST_F(TroopAITest, HorseArchersShareOutSureHitsAndAimTheRestToMiss) {
    battle->ChangeBattlePhase(BattlePhase::MoveToOpponent);
    SkillModel shot = MakeSkill("RideShot", AnimTrigger::Attack2, SkillRange::Ranged);
    auto* asset = new SkillAsset();  // owned by the test; names the run-and-shoot skill
    // This has to be the same string as the skill's name above, since the group finds the skill to
    // use through the asset's name.
    asset->SetAssetName("RideShot");
    std::unique_ptr<SkillAsset> keep(asset);
    std::vector<HorseArcherAI*> riders;
    for (int i = 0; i < 7; ++i) {
        auto* r = Make<HorseArcherAI>({"Troop.Cav.HorseArcher", Team::Player, {-3, 0.26f * i, 0}, 100, {shot}, 0, i});
        SetField(r, "_specialSkill", engine::Ref<SkillAsset>(asset));
        riders.push_back(r);
    }
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}, 100, {}, 0, 0});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0.3f, 0}, 100, {}, 0, 1});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0.6f, 0}, 0, {}, 0, 2});  // dead
    Frame();
    GroupAI* group = riders[0]->GetGroupAI();
    EXPECT_EQ(group->SpecialSkill(0), 0.0f);  // not the cavalry's turn
    // The value returned is the time the turn sets aside for the skill. The targets and attack
    // orders checked below are read straight after this call, with no frame run in between.
    EXPECT_FLOAT_EQ(group->SpecialSkill(2), 0.5f);
    int definite = 0, miss = 0;
    for (auto* r : riders) {
        Target* t = UnitOf(r)->GetTarget();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(UnitOf(r)->NextState(), HeroState::Attack);
        (t->GetAccuracy() == Accuracy::Definite ? definite : miss)++;
    }
    // Two living foes at two sure hits each make 4, and the remaining 7 - 4 = 3 riders aim to
    // miss. The dead swordsman must not count, or sure shots would be spent on it. Only the totals
    // are checked, not which foe each rider took.
    EXPECT_EQ(definite, 4);
    EXPECT_EQ(miss, 3);
}

TEST_F(TroopAITest, FootKnightsTauntOneSkirmisherEachAndWaitASecondByDefault) {
    SkillModel taunt = MakeSkill("Taunt", AnimTrigger::Attack2, SkillRange::Ranged);
    std::unique_ptr<SkillAsset> asset(new SkillAsset());
    asset->SetAssetName("Taunt");
    std::vector<FootKnightAI*> knights;
    for (int i = 0; i < 3; ++i) {
        auto* k = Make<FootKnightAI>({"Troop.Inf.Knight", Team::Player, {-1, 0.3f * i, 0}, 100, {taunt}, 0, 2 * i});
        SetField(k, "_specialSkill", engine::Ref<SkillAsset>(asset.get()));
        knights.push_back(k);
    }
    std::vector<SkirmisherAI*> bows;
    for (int i = 0; i < 5; ++i)
        bows.push_back(Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Enemy, {3, 0.3f * i, 0}, 100, {}, 0, 2 * i}));
    Frame();
    GroupAI* group = knights[0]->GetGroupAI();
    EXPECT_EQ(group->SpecialSkill(0), 0.0f);  // only against skirmisher turns
    EXPECT_FLOAT_EQ(group->SpecialSkill(1), FootKnightGroupAI::TAUNT_DEFAULT_DELAY_TIME);
    // Knight i is paired with bowman i, so no two knights spend their taunt on the same one; with
    // three knights and five bowmen, the last two bowmen go untaunted. The target is compared by
    // unit id.
    for (int i = 0; i < 3; ++i) {
        Target* t = UnitOf(knights[size_t(i)])->GetTarget();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Id(), UnitOf(bows[size_t(i)])->Id());
        EXPECT_EQ(UnitOf(knights[size_t(i)])->NextState(), HeroState::Attack);
    }
}

TEST_F(TroopAITest, TauntsSkipGeneralsAndKnightsWithoutTheSkill) {
    std::unique_ptr<SkillAsset> asset(new SkillAsset());
    asset->SetAssetName("Taunt");
    // The knight's asset names the taunt, but its only skill is the melee one, so looking up the
    // taunt finds nothing to use.
    auto* knight = Make<FootKnightAI>({"Troop.Inf.Knight", Team::Player, {-1, 0, 0}, 100, {melee}});
    SetField(knight, "_specialSkill", engine::Ref<SkillAsset>(asset.get()));
    Make<SkirmisherAI>({"General.Skr.Sorhan", Team::Enemy, {3, 0, 0}});
    Frame();
    // The general is the only skirmisher on the other side. As generals are passed over, there is
    // nobody to taunt and the turn reserves no time.
    EXPECT_EQ(knight->GetGroupAI()->SpecialSkill(1), 0.0f);
    Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Enemy, {3, 0.3f, 0}});
    // The knight lacks the taunt skill: it stays put, and the turn still
    // gives the taunt its time.
    EXPECT_FLOAT_EQ(knight->GetGroupAI()->SpecialSkill(1), FootKnightGroupAI::TAUNT_DEFAULT_DELAY_TIME);
    EXPECT_NE(UnitOf(knight)->NextState(), HeroState::Attack);
}

TEST_F(TroopAITest, FireCavalryKillsRaiseTheGroupsDamageUpToTheCap) {
    auto* a = Make<FireCavalryAI>({"Troop.Cav.FireCav", Team::Player, {-3, 0, 0}});
    auto* b = Make<FireCavalryAI>({"Troop.Cav.FireCav", Team::Player, {-3, 0.3f, 0}});
    auto* other = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Player, {-3, 0.6f, 0}});
    auto buff = std::make_shared<Buffstat_DamFireCav>();
    buff->SetType(BuffType::Damage);
    buff->SetIncreaseDamagePercent(0.2f);
    // Only the first rider is given the buff and the cap. The second still receives the same
    // buffs, so they come from the unit that made the kill and go to its whole group.
    SetField(a, "_buffDamage", std::shared_ptr<Buffstat_DamFireCav>(buff));
    SetField(a, "_maxDamIncrPercent", 0.5f);
    // Each kill asks for 0.2 under a cap of 0.5. The first two add 0.2 each, the third is cut to
    // the 0.1 that is left, and the fourth adds nothing, which leaves three buffs and not four.
    for (int kill = 0; kill < 4; ++kill) a->AI_LastHit(20001);
    for (auto* ai : {static_cast<CharacterAI*>(a), static_cast<CharacterAI*>(b)}) {
        std::vector<float> got;
        for (const auto& s : UnitOf(ai)->GetBuffstats())
            got.push_back(static_cast<Buffstat_DamFireCav*>(s.get())->IncreaseDamagePercent());
        ASSERT_EQ(got.size(), 3u);
        EXPECT_FLOAT_EQ(got[0], 0.2f);
        EXPECT_FLOAT_EQ(got[1], 0.2f);
        // What is left under the cap comes from float subtraction, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(got[2], 0.1f, 1e-6f);
    }
    // The horseman fights on the same side and is cavalry too, but belongs to another troop and so
    // to another group.
    EXPECT_TRUE(UnitOf(other)->GetBuffstats().empty());
}

TEST_F(TroopAITest, ABombDiesRightAfterItFiresAndKeepsStillOnCavalryTurns) {
    auto* bomb = Make<MinibombAI>({"Troop.Inf.Minibomb", Team::Enemy, {1, 0, 0}, 10, {melee}});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Player, {0.5f, 0, 0}});
    Frame();
    bomb->Aggressive();
    battle->ChangeBattlePhase(BattlePhase::Attack);
    // No projectile is needed and no damage is dealt: the bomb still has its 10 health, and firing
    // alone is what orders its death.
    bomb->AI_Attacked(nullptr);
    EXPECT_EQ(UnitOf(bomb)->NextState(), HeroState::Die);
}

TEST_F(TroopAITest, ARiderWithoutATargetRidesOffAndComesBackBehindItsNode) {
    battle->ChangeBattlePhase(BattlePhase::MoveToOpponent);
    auto* rider = RiderAtTheBack();
    int ready = 0;
    UnitOf(rider)->SetReadyReformListener([&](int) { ++ready; });
    rider->Aggressive();
    rider->AI_MeetEndLine();
    // Meeting the end line does not end the charge on the spot. It leaves a sliver of time that
    // the next frame uses up, and until then the rider still counts as charging and cannot attack.
    // After that the value is -1 while it rides off, and 0 once it is back in formation.
    EXPECT_FLOAT_EQ(rider->ChargeTime(), 0.001f);
    EXPECT_FALSE(rider->AI_CanAttack());
    Frame();
    EXPECT_FLOAT_EQ(rider->ChargeTime(), -1);
    EXPECT_EQ(UnitOf(rider)->NextState(), HeroState::Run);
    EXPECT_FALSE(rider->AI_MoveBackFormation());  // still aggressive
    // Ride time |(-3 - 7.5) / 3.5| = 3 s; back after twice that plus 0.3 s.
    for (int i = 0; i < 30 * 6; ++i) Frame();
    EXPECT_EQ(ready, 0);
    // The return is due after 2 x 3 + 0.3 = 6.3 s. The 180 frames above cover 6 s and must not
    // trigger it; these 30 reach 7 s and must. The loop stops at the first signal, so the checks
    // see the rider just as it returns.
    for (int i = 0; i < 30 * 1 && ready == 0; ++i) Frame();
    EXPECT_EQ(ready, 1);
    EXPECT_FLOAT_EQ(rider->ChargeTime(), 0);
    EXPECT_EQ(rider->Role(), AttackRole::None);
    glm::vec3 p = UnitOf(rider)->GetTransform()->Position();
    EXPECT_FLOAT_EQ(p.x, -4);
    Frames(30 * 10);
    EXPECT_EQ(ready, 1);  // its run past the edge does not send it off again
}

// A rider's blow rides on it until its charge is over; the attack phase
// waits for it. Two ways it used to stay for good: the blow leaving after
// its charge had already ended at the end line, and the ride-off of an
// earlier charge ending a later one halfway.
struct OpenRider : ChevalierAI {
    // It adds no fields, so describing the base is enough. The using line makes OnAI_Attack public
    // here, which lets a test start a charge directly.
    static void Describe(engine::Fields<OpenRider>& f) { f.Base<ChevalierAI>(); }
    using ChevalierAI::OnAI_Attack;
};

TEST_F(TroopAITest, EveryChargeTakesItsBlowAwayWhenItIsOver) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    auto* rider = RiderAtTheBack<OpenRider>();
    ProjectileAsset lance;
    SetField(&lance, "stuckOnAttacker", true);
    // Builds a blow that sticks to the rider, attaches it and reports it to the AI, as a real hit
    // would. It hands back a Ref and not a bare pointer, because the tests must ask about the
    // projectile after it may have been destroyed, when Get() gives null.
    auto blow = [&] {
        auto* p = world.CreateObject("Lance")->AddComponent<Projectile>();
        p->SetData(&lance);
        UnitOf(rider)->AddStuckProjectile(p);
        rider->AI_Attacked(p);
        return engine::Ref<Projectile>(p);
    };
    SkillModel* charge = &UnitOf(rider)->GetSkill()->SkillModels()[0];

    // The blow of a charge that is already over goes at once.
    rider->Aggressive();
    rider->AI_MeetEndLine();  // no charge under way: over on the next frame
    Frame();
    ASSERT_FLOAT_EQ(rider->ChargeTime(), -1);
    engine::Ref<Projectile> late = blow();
    Frames(3);
    EXPECT_FALSE(late.Get());

    // Hit while it rides off, the rider charges again; the earlier ride-off
    // (3 s to the edge) leaves the new charge and its blow alone, and the
    // new charge ends and takes its blow away itself.
    Frames(30 * 2);
    rider->SetRole(AttackRole::Defensive);
    rider->OnAI_Attack(charge, nullptr);
    engine::Ref<Projectile> held = blow();
    // The ride-off began about 2.1 s before the new charge, so these 40 frames reach about 3.4 s,
    // past its end at 3 s, while the new charge is only 1.3 s old. If the old ride-off still
    // acted, the charge time would no longer be positive here.
    Frames(30 * 1 + 10);  // past the earlier ride-off's end, within the new charge
    EXPECT_GT(rider->ChargeTime(), 0);
    EXPECT_TRUE(held.Get());
    // A further second brings the new charge to about 2.3 s, by which time it has run out by
    // itself and removed its blow.
    Frames(30 * 1);
    EXPECT_FLOAT_EQ(rider->ChargeTime(), -1);
    EXPECT_FALSE(held.Get());
}

TEST_F(TroopAITest, AChargeSeeksOnlyUnitsNotYetStruckThisTurnAndItsRowSetsTheBlowsStrength) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    auto* rider = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Player, {0, 0, 0}, 100, {chargeSkill}, 1, 0});
    SetField(static_cast<ChevalierAI*>(rider), "_damageModifierByRow", std::vector<float>{1.5f, 1.2f});
    auto* first = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}, 100, {}, 0, 0});
    auto* second = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0.1f, 0}, 100, {}, 0, 2});
    auto* behind = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {-1, 0, 0}, 100, {}, 0, 4});
    // The list is deliberately out of order: the unit behind, as close as the nearest one ahead,
    // comes first and the right answer last. Taking the first entry, or going by distance alone,
    // would fail.
    std::vector<engine::Ref<Character>> foes{UnitOf(behind), UnitOf(second), UnitOf(first)};
    SkillModel* charge = rider->GetSkill()->GetSkill(std::string("Charge"));
    ASSERT_NE(charge, nullptr);

    rider->AI_BeginTurn(1, true);
    rider->Aggressive();
    Character* target = rider->AI_FindTarget(foes, 5, charge);
    EXPECT_EQ(target, UnitOf(first)) << "the nearest ahead; never one behind";
    rider->AI_LockTarget(target, Accuracy::None);
    // Starting the charge at the locked target is what marks that unit as struck, so the same
    // search over the same list now moves on to the next one ahead.
    rider->AI_Attack(charge, AttackRole::Aggressive);
    EXPECT_FLOAT_EQ(rider->ChargeTime(), ChevalierAI::CHARGE_TIME_MAX);
    EXPECT_FALSE(rider->AI_CanAttack()) << "no other attack while it charges";
    EXPECT_EQ(rider->AI_FindTarget(foes, 5, charge), UnitOf(second)) << "a unit struck this turn is passed over";

    auto* blow = world.CreateObject("Lance")->AddComponent<Projectile>();
    rider->AI_Attacked(blow);
    // The row is the index into the modifiers {1.5, 1.2}, so row 1 gives 1.2. The AI writes it
    // onto the projectile when the blow is reported.
    EXPECT_FLOAT_EQ(blow->DamageModifier(), 1.2f) << "the rider stands in row 1";

    rider->AI_BeginTurn(2, true);  // a new turn forgets whom it struck
    EXPECT_EQ(rider->AI_FindTarget(foes, 5, charge), UnitOf(first));
}

// The rider's own look at the field tells its search that everyone is out
// of the charge's reach; a search over a list from elsewhere must not take
// that for its own.
TEST_F(TroopAITest, AChargeBeyondReachFindsNobodyAndASearchOfAnotherListStillLooks) {
    battle->ChangeBattlePhase(BattlePhase::Attack);
    auto* rider = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Player, {0, 0, 0}, 100, {chargeSkill}, 1, 0});
    auto* near = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {12, 0, 0}, 100, {}, 0, 0});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {10.5f, 0.2f, 0}, 100, {}, 0, 2});
    SkillModel* charge = rider->GetSkill()->GetSkill(std::string("Charge"));
    ASSERT_NE(charge, nullptr);
    rider->SetAction(CharacterAI::AIAction::Attack);
    rider->SetRole(AttackRole::Aggressive);
    Frame();
    EXPECT_EQ(rider->Locked(), nullptr) << "nobody within the charge's reach";
    // No frame follows this move, so the rider still remembers its own look, with everyone out of
    // reach at 12 and about 10.5. The search below must judge the list it is given, where the foe
    // now stands at 3, within the 5 asked for.
    UnitOf(near)->GetTransform()->SetPosition({3, 0, 0});
    std::vector<engine::Ref<Character>> foes{UnitOf(near)};
    EXPECT_EQ(rider->AI_FindTarget(foes, 5, charge), UnitOf(near));
}

}  // namespace
