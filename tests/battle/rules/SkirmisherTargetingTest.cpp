/*
 * Checks how a group of shooters is dealt out over its opponents, and how taunted shooters are
 * picked out of the group first. The fixture lines both sides up along the x axis, one unit to a
 * row, and the tests read the result from the lock that the group functions leave on each shooter:
 * whom it aims at and with what accuracy. The functions' return values and output lists are
 * checked beside the locks.
 */
#include "../ai/AIFixture.h"

#include "battle/rules/Affect.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"

namespace {

using aitest::UnitSetup;

// Builds both sides facing each other across x = 0: bowman i stands at x = -1 - i, an enemy in row
// r at x = 1 + r, so a higher row is further from the other side.
struct SkirmisherTargeting : aitest::AIFixture {
    /// Player bowmen, nearest first (one row each).
    BattleUtils::CharAIs Bowmen(int count) {
        BattleUtils::CharAIs out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(
                Make<CharacterAI>(UnitSetup{"Troop.Skr.Bowman", Team::Player, {-1.0f - i, 0, 0}, 100, {}, i, 0}));
        return out;
    }
    Character* Enemy(const char* charId, int row, int hp = 100) {
        return aitest::UnitOf(Make<CharacterAI>(UnitSetup{charId, Team::Enemy, {1.0f + row, 0, 0}, hp, {}, row, 0}));
    }
    // Gives null for a shooter without a lock, so it can be asked at any time.
    static Character* LockedOn(const engine::Ref<CharacterAI>& ai) {
        return ai->Locked() ? ai->Locked()->GetTarget() : nullptr;
    }
    // Needs a lock to be there: tests check LockedOn with an ASSERT before they call this.
    static Accuracy LockAccuracy(const engine::Ref<CharacterAI>& ai) { return ai->Locked()->GetAccuracy(); }

    // Puts a taunt on one unit. The owner id names the taunter, which is looked up by that id
    // later and need not exist.
    Affect* Taunt(Character* on, int ownerId) {
        engine::Object* o = world.CreateUnbuilt("Taunt");
        Affect* a = o->AddComponent<Affect>();
        a->GetAffectData().SetType(AffectData::AffectType::Taunt);
        world.FinishBuilding(o);
        a->SetOwnerId(ownerId);
        a->SetTarget(on);
        on->AddAffect(a);
        return a;
    }
};

}  // namespace

// Seven bowmen on three troops: dealt out from the nearest, two sure shots
// a troop, the third on the nearest aims to miss.
TEST_F(SkirmisherTargeting, DealsAttackersOutNearestFirstWithSureShotsUpToTheLimit) {
    // Created out of order, so that the expected result can come from the rows and not from the
    // order of creation.
    Character* far = Enemy("Troop.Inf.Swordsman", 2);
    Character* near = Enemy("Troop.Inf.Swordsman", 0);
    Character* middle = Enemy("Troop.Inf.Swordsman", 1);
    BattleUtils::CharAIs bowmen = Bowmen(7);
    // The attackers are handed over shuffled as well; the targets below still follow the bowmen's
    // own rows.
    BattleUtils::CharAIs shuffled{bowmen[4], bowmen[0], bowmen[6], bowmen[2], bowmen[1], bowmen[5], bowmen[3]};

    EXPECT_TRUE(BattleUtils::Group_Skirmisher_FindAndLockTarget_NearToFar(*battle, Team::Player, shuffled));
    const Character* expected[] = {near, middle, far, near, middle, far, near};
    const Accuracy accuracy[] = {Accuracy::Definite, Accuracy::Definite, Accuracy::Definite, Accuracy::Definite,
                                 Accuracy::Definite, Accuracy::Definite, Accuracy::Miss};
    // Three troops with two sure shots apiece use up six bowmen. Bowman 6 starts a third round on
    // the nearest and gets Miss.
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(LockedOn(bowmen[i]), expected[i]) << "bowman " << i;
        EXPECT_EQ(LockAccuracy(bowmen[i]), accuracy[i]) << "bowman " << i;
    }
}

// A general's limit is four sure shots instead of a troop's two. The fifth bowman still locks on,
// but with Miss.
TEST_F(SkirmisherTargeting, AGeneralTakesFourSureShots) {
    Character* general = Enemy("General.Inf.Caldor", 0);
    BattleUtils::CharAIs bowmen = Bowmen(5);
    EXPECT_TRUE(BattleUtils::Group_Skirmisher_FindAndLockTarget_NearToFar(*battle, Team::Player, bowmen));
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(LockedOn(bowmen[i]), general);
        EXPECT_EQ(LockAccuracy(bowmen[i]), i < 4 ? Accuracy::Definite : Accuracy::Miss) << "bowman " << i;
    }
}

TEST_F(SkirmisherTargeting, NoLivingOpponentLocksNothing) {
    Character* dead = Enemy("Troop.Inf.Swordsman", 0);
    // Zero hit points are enough to rule an opponent out, without a call to Die.
    dead->GetHealth()->SetHp(0);
    BattleUtils::CharAIs bowmen = Bowmen(2);
    EXPECT_FALSE(BattleUtils::Group_Skirmisher_FindAndLockTarget_NearToFar(*battle, Team::Player, bowmen));
    EXPECT_EQ(LockedOn(bowmen[0]), nullptr);
    // Opponents but no attackers: done.
    Enemy("Troop.Inf.Swordsman", 1);
    EXPECT_TRUE(BattleUtils::Group_Skirmisher_FindAndLockTarget_NearToFar(*battle, Team::Player, {}));
}

TEST_F(SkirmisherTargeting, TauntedShootersTurnOnTheirTaunter) {
    Character* taunter = Enemy("General.Inf.Caldor", 0);
    Enemy("Troop.Inf.Swordsman", 1);
    BattleUtils::CharAIs bowmen = Bowmen(4);
    Taunt(aitest::UnitOf(bowmen[0].Get()), taunter->Id());
    Taunt(aitest::UnitOf(bowmen[1].Get()), 29999);  // its taunter has left the battle
    Taunt(aitest::UnitOf(bowmen[3].Get()), taunter->Id());
    aitest::UnitOf(bowmen[3].Get())->Die();  // about to die: in neither list

    ConstList<engine::Ref<CharacterAI>> attackers;
    for (const auto& b : bowmen) attackers.Add(b);
    BattleUtils::CharAIs attacked, notAttacked;
    EXPECT_TRUE(BattleUtils::Group_Skirmisher_FindAndLockTarget_Taunted(*battle, attackers, attacked, notAttacked));
    EXPECT_EQ(attacked, BattleUtils::CharAIs{bowmen[0]});
    // Bowman 1, whose taunter cannot be found, is handed back along with the untaunted bowman 2,
    // so that both stay free for the ordinary search.
    EXPECT_EQ(notAttacked, (BattleUtils::CharAIs{bowmen[1], bowmen[2]}));
    EXPECT_EQ(LockedOn(bowmen[0]), taunter);
    // A taunt lock carries no accuracy, unlike the locks dealt out by the near-to-far search.
    EXPECT_EQ(LockAccuracy(bowmen[0]), Accuracy::None);
    EXPECT_EQ(LockedOn(bowmen[1]), nullptr);

    // A taunter without hit points holds nobody.
    taunter->GetHealth()->SetHp(0);
    // Fresh lists, so that the count below comes from the second call alone.
    BattleUtils::CharAIs again, rest;
    EXPECT_FALSE(BattleUtils::Group_Skirmisher_FindAndLockTarget_Taunted(*battle, attackers, again, rest));
    // Bowmen 0, 1 and 2. Bowman 3 is dying and is still left out.
    EXPECT_EQ(rest.size(), 3u);
}
