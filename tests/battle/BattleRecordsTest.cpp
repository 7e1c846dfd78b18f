/*
 * Checks the records a battle works with and leaves behind: the turn counter of damage over time,
 * the copying of damage, the casualty rates and the finished result, and the make-up of a team.
 * The result tests feed loss lists and army sizes in and compare the rates with shares worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "battle/BattleResultData.h"
#include "battle/BattleTeam.h"
#include "battle/Damage.h"
#include "battle/DamageOvertime.h"

namespace {

// A loss weighs its size times its quantity, so a size of 2 and a quantity of 3 take 6 from the
// army.
std::shared_ptr<CasualtyModel> Loss(const char* id, int size, int quantity) {
    auto m = std::make_shared<CasualtyModel>();
    m->_charId = id;
    m->_charSize = size;
    m->_quantity = quantity;
    return m;
}

// The object itself is advanced, so a second call goes on from where the first one stopped.
std::vector<bool> Ticks(DamageOvertime& d, int n) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) out.push_back(d.TickTurn());
    return out;
}

}  // namespace

TEST(DamageOvertimeTest, TicksOnceEveryInterval) {
    // The default interval is one turn, so every turn is due.
    DamageOvertime every;
    EXPECT_EQ(Ticks(every, 3), (std::vector<bool>{true, true, true}));

    DamageOvertime third;
    third.SetTurnInterval(3);
    EXPECT_EQ(Ticks(third, 6), (std::vector<bool>{false, false, true, false, false, true}));

    third.TickTurn();
    // One turn of the new interval has passed. Without the reset the next three would give false,
    // true, false.
    third.ResetTick();
    EXPECT_EQ(Ticks(third, 3), (std::vector<bool>{false, false, true}));
}

TEST(DamageOvertimeTest, CopyTakesTheDesignerSettingsOnly) {
    DamageOvertime source;
    source.SetImpactTimes(2);
    source.SetTurnInterval(3);
    source.SetValuePercent(0.25f);
    source.SetProjName("Arrow 40001");
    source.SetDamage(std::make_shared<Damage>());
    source.TickTurn();

    // The projectile's name, the damage and the tick count belong to a running effect, so the copy
    // starts without them.
    DamageOvertime copy(source);
    EXPECT_EQ(copy.ImpactTimes(), 2);
    EXPECT_EQ(copy.TurnInterval(), 3);
    EXPECT_FLOAT_EQ(copy.ValuePercent(), 0.25f);
    EXPECT_EQ(copy.ProjectileName(), "");
    EXPECT_EQ(copy.GetDamage(), nullptr);
    EXPECT_EQ(copy.TickCount(), 0);
}

TEST(DamageTest, CopiesEveryField) {
    Damage d;
    d._skillType = SkillType::Healing;
    d._value = 12.5f;
    d._owner = "General.Inf.Caldor";
    d._ownerId = 10003;
    d._ownerClass = CharClass::Inf;
    d._actor = "Arrow 40009";
    d._actorId = 40009;
    d._team = Team::Enemy;
    // The copy is compared field by field, so a field added to Damage needs its own value and
    // check here.
    Damage c(d);
    EXPECT_EQ(c._skillType, SkillType::Healing);
    EXPECT_EQ(c._value, 12.5f);
    EXPECT_EQ(c._owner, d._owner);
    EXPECT_EQ(c._ownerId, 10003);
    EXPECT_EQ(c._ownerClass, CharClass::Inf);
    EXPECT_EQ(c._actor, d._actor);
    EXPECT_EQ(c._actorId, 40009);
    EXPECT_EQ(c._team, Team::Enemy);
}

TEST(BattleResultDataTest, CasualtyRates) {
    EXPECT_FLOAT_EQ(BattleResultData::GetCasualtyRate({Loss("a", 2, 3)}, 12), 0.5f);
    // 2 times 1 plus 4 times 1 is 6, half of an army of 12.
    EXPECT_FLOAT_EQ(BattleResultData::GetCasualtyRate({Loss("a", 2, 1), Loss("b", 4, 1)}, 12), 0.5f);
    EXPECT_EQ(BattleResultData::GetCasualtyRate({}, 12), 0);
    // An empty army has lost nothing rather than an undefined share.
    EXPECT_EQ(BattleResultData::GetCasualtyRate({}, 0), 0);
    EXPECT_EQ(BattleResultData::GetCasualtyRate({Loss("a", 2, 0)}, 0), 0);
}

TEST(BattleResultDataTest, MakeKeepsOnlyLossesInOrderAndRatesBothSides) {
    BattleResultData::Outcome o;
    o.battleId = "Campaign.1.Stage.0";
    o.battleType = BattleType::Campaign;
    o.result = ResultStatus::Win;
    o.battleTime = 42.5f;
    o.battleTurn = 7;
    o.playerArmySize = 20;
    o.enemyArmySize = 12;
    o.stats.kill_count_any_adventure = 5;

    // Entries with a quantity of 0, p1 and e2, are dropped, and the others keep their order.
    auto r = BattleResultData::Make(o, {Loss("p1", 2, 0), Loss("p2", 2, 5)},
                                    {Loss("e1", 2, 1), Loss("e2", 1, 0), Loss("e3", 4, 1)});
    ASSERT_EQ(r->_atkCasualtyModels.size(), 1u);
    EXPECT_EQ(r->_atkCasualtyModels[0]->_charId, "p2");
    ASSERT_EQ(r->_defCasualtyModels.size(), 2u);
    EXPECT_EQ(r->_defCasualtyModels[0]->_charId, "e1");
    EXPECT_EQ(r->_defCasualtyModels[1]->_charId, "e3");
    // The attacker lost 2 times 5 of 20, the defender 2 plus 4 of 12; each rate uses its own
    // side's army size.
    EXPECT_FLOAT_EQ(r->_casualtiesRateAtk, 0.5f);
    EXPECT_FLOAT_EQ(r->_casualtiesRateDef, 0.5f);
    EXPECT_EQ(r->_battleId, o.battleId);
    EXPECT_EQ(r->_result, ResultStatus::Win);
    EXPECT_EQ(r->_battleTurn, 7);
    EXPECT_FLOAT_EQ(r->_battleTime, 42.5f);
    EXPECT_EQ(r->_battleStats.kill_count_any_adventure, 5);
    // The outcome carries no score or rewards here, so Make leaves them at 0 and empty, with room
    // for at least four rewards set aside.
    EXPECT_EQ(r->_score, 0);
    EXPECT_TRUE(r->_rewardItems.empty());
    EXPECT_GE(r->_rewardItems.capacity(), 4u);
}

TEST(BattleTeamTest, StartsWithoutHeroesOrAdvisorAndKeepsThemInOrder) {
    BattleTeam team;
    EXPECT_TRUE(team._heroes.empty());
    EXPECT_FALSE(team._advisor);
    // The type and the class come from the id: its first part gives General, Troop or Advisor, its
    // second the class.
    team._heroes.push_back(std::make_shared<CharData_Battle>("General.Inf.Caldor", 2, 1));
    team._heroes.push_back(std::make_shared<CharData_Battle>("Troop.Skr.Bowman", 1, 6));
    team._advisor = std::make_shared<CharData_Battle>("Advisor.None.Vesperin", 3, 1);
    ASSERT_EQ(team._heroes.size(), 2u);
    EXPECT_EQ(team._heroes[0]->_charType, CharType::General);
    EXPECT_EQ(team._heroes[1]->_charClass, CharClass::Skr);
    EXPECT_EQ(team._advisor->_charType, CharType::Advisor);
}
