/*
 * Checks what a BattleDataManager holds between the code that fills it and the code that reads it.
 * Constructing one makes it the shared Instance; setters then fill its stored armies and tech
 * lists in place, so a pointer or reference taken earlier shows the new contents. What a writer
 * does not set stays as the previous writer left it.
 */
#include <gtest/gtest.h>

#include "data/battle/BattleDataManager.h"

namespace {
std::shared_ptr<CharData_Battle> Entry(const char* id) {
    auto e = std::make_shared<CharData_Battle>();
    e->_charId = id;
    e->_quantity = 5;
    return e;
}
}  // namespace

TEST(BattleHandOver, ArmiesAndTechsAreLiveAndShared) {
    BattleDataManager handOver;
    EXPECT_EQ(BattleDataManager::Instance(), &handOver);
    EXPECT_EQ(handOver.GetBattleType(), BattleType::Campaign);
    EXPECT_EQ(handOver.LimitRound(), 0);
    auto playerArmy = handOver.GetArmyData(Team::Player);
    // A team value of 5 resolves to the enemy's army instead of failing.
    EXPECT_EQ(handOver.GetArmyData(Team(5)), handOver.GetArmyData(Team::Enemy));
    EXPECT_NE(playerArmy, handOver.GetArmyData(Team::Enemy));

    auto troop = Entry("Troop.Inf.A");
    ArmyData_Battle army({troop}, Entry("Advisor.None.L"));
    handOver.SetArmyData(army, Team::Player);
    EXPECT_EQ(playerArmy, handOver.GetArmyData(Team::Player)) << "the stored army is never replaced";
    ASSERT_EQ(playerArmy->charDatas.size(), 1u);
    troop->_quantity = 9;
    EXPECT_EQ(playerArmy->charDatas[0]->_quantity, 9) << "entries are shared with the screen";
    handOver.SetArmyData(ArmyData_Battle({Entry("Troop.Cav.B")}, nullptr), Team::Player);
    EXPECT_EQ(playerArmy->advisorData, nullptr) << "no advisor replaces an earlier one";
    // Source and target are the same object here, so a setter that cleared the target before
    // copying would lose the entry.
    handOver.SetArmyData(*playerArmy, Team::Player);
    EXPECT_EQ(playerArmy->charDatas.size(), 1u) << "handing over the stored army keeps it";

    auto& techs = handOver.GetTechData(Team::Enemy);
    EXPECT_EQ(handOver.GetTechLevel(Team::Enemy, "Tech_Gen_Attack"), 0);
    // Both entries with the same id stay in the list, and the lookup takes the first: level 2, not
    // 5. Ids match by exact case, and an id not in that team's list has level 0.
    handOver.SetTechData({TechData("Tech_Gen_Attack", 2), TechData("Tech_Gen_Attack", 5)}, Team::Enemy);
    EXPECT_EQ(techs.size(), 2u) << "a list fetched earlier sees the hand-over";
    EXPECT_EQ(handOver.GetTechLevel(Team::Enemy, "Tech_Gen_Attack"), 2);
    EXPECT_EQ(handOver.GetTechLevel(Team::Enemy, "tech_gen_attack"), 0);
    EXPECT_EQ(handOver.GetTechLevel(Team::Player, "Tech_Gen_Attack"), 0);
}

TEST(BattleHandOver, WritersOverwriteOnlyWhatTheySet) {
    BattleDataManager handOver;
    // A campaign stage, then a conquest stage that sets no stage data.
    handOver.SetCampaignId("Campaign.1");
    handOver.SetStageId("Campaign.1.Stage.2");
    handOver.SetDefenderId("Campaign.1.Stage.2");
    handOver.HideRetreat = true;
    handOver.SetBattleType(BattleType::Conquer);
    handOver.SetCampaignId("Conquer.1");
    handOver.SetDefenderId("Conquer.1.Stage.1");
    // The conquest writer set only the type, campaign and defender, so the stage id and
    // HideRetreat still come from the campaign.
    EXPECT_EQ(handOver.StageId(), "Campaign.1.Stage.2");
    EXPECT_EQ(handOver.CampaignId(), "Conquer.1");
    EXPECT_TRUE(handOver.HideRetreat);
    EXPECT_EQ(handOver.BattleTag(), "");
    EXPECT_EQ(handOver.StageData, nullptr);
    EXPECT_EQ(handOver.DefenderData(), nullptr);
}
