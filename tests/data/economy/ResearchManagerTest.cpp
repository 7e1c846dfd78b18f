/*
 * Checks how research levels travel from the player's records into tech models and on into battle
 * values. ResearchManager builds its models from the mounted assets in Initialize and reads the
 * levels then; Player_GetAllTechData reads them again, and between such reads the models keep
 * their old level. Models for a freely chosen level come from Create or from the cache, apart from
 * the player's own.
 */
#include "data/economy/ResearchManager.h"

#include <gtest/gtest.h>

#include "../master/MasterFixture.h"
#include "data/player/Player.h"
#include "data/records/TechProgressData.h"

namespace {

class ResearchTest : public MasterDataTest {
protected:
    // All four techs share one step of 0.05. The two infantry Health techs are there to collide on
    // the same lookup key, and the management tech has the type None.
    void SetUp() override {
        MasterDataTest::SetUp();
        Mount({
            {"steps/Five.yaml", "type: FloatValueAsset\nValue: 0.05\n"},
            {"techs/Tech_Inf_Health.yaml", "type: TechAsset\ntechType: Health\nstepValueAsset: steps/Five\n"},
            {"techs/Tech_Inf_Health2.yaml", "type: TechAsset\ntechType: Health\nstepValueAsset: steps/Five\n"},
            {"techs/Tech_Gen_Attack.yaml", "type: TechAsset\ntechType: Attack\nstepValueAsset: steps/Five\n"},
            {"techs/Tech_Eco_Troop.yaml", "type: TechAsset\ntechType: None\nstepValueAsset: steps/Five\n"},
            {"ResearchItems.yaml", "type: ResearchItemsAsset\nInfantryItems: [techs/Tech_Inf_Health, "
                                   "techs/Tech_Inf_Health2]\nGeneralItems: [techs/Tech_Gen_Attack]\n"
                                   "ManagementItems: [techs/Tech_Eco_Troop]\n"},
            {"costs/Research.Level.2.yaml", "type: ResearchUpgradeAsset\nCost: 100\n"},
            {"costs/Research.Level.x.yaml", "type: ResearchUpgradeAsset\n"},
        });
        Player::Create("Tester");
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        MasterDataTest::TearDown();
    }
    // Replaces the record in the current default player's data only; a ResearchManager does not
    // notice until its next refresh.
    static void SetLevel(const std::string& id, int level) {
        auto r = std::make_shared<TechProgressData>();
        r->Level = level;
        Player::Default()->Data().Set(id, r);
    }
};

TEST_F(ResearchTest, LevelsFollowTheRecordsAtEachRefresh) {
    ResearchManager rm;
    EXPECT_EQ(rm.Player_GetTech("Tech_Inf_Health"), nullptr);  // nothing before Initialize
    SetLevel("Tech_Inf_Health", 3);
    rm.Initialize();
    // A second Initialize must not add the techs again: the count below stays at 4.
    rm.Initialize();
    EXPECT_EQ(rm.Player_TechIds_All().size(), 4u);
    EXPECT_EQ(rm.Player_TechIds_Inf(), (std::vector<std::string>{"Tech_Inf_Health", "Tech_Inf_Health2"}));
    TechModel* health = rm.Player_GetTech("Tech_Inf_Health");
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->Level(), 3);
    // The value is 1 + level * step, so level 3 gives 1.15. The comparison is exact, which relies
    // on both sides doing the same float arithmetic.
    EXPECT_EQ(health->Value(), 1.f + 3.f * 0.05f);
    EXPECT_EQ(rm.Player_GetTech("Tech_Gen_Attack")->Value(), 1.f);

    SetLevel("Tech_Gen_Attack", 2);
    EXPECT_EQ(rm.Player_GetTech("Tech_Gen_Attack")->Level(), 0);  // until a refresh
    // This getter is also the refresh: calling it updates the models, as the next check shows.
    const std::vector<TechData>& all = rm.Player_GetAllTechData();
    EXPECT_EQ(rm.Player_GetTech("Tech_Gen_Attack")->Level(), 2);
    // The list runs infantry, general, management, so index 2, after the two infantry techs, is
    // Tech_Gen_Attack.
    EXPECT_EQ(all[2].Level(), 2);
    // An unknown id is left out instead of giving a null entry, and the rest keep the order asked
    // for.
    auto models = rm.Player_GetTechModels({"Tech_Eco_Troop", "Nope", "Tech_Inf_Health"});
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->Id(), "Tech_Eco_Troop");
}

TEST_F(ResearchTest, ANewPlayerWithoutRecordsStartsFromLevelZero) {
    ResearchManager rm;
    SetLevel("Tech_Inf_Health", 5);
    rm.Initialize();
    EXPECT_EQ(rm.Player_GetTech("Tech_Inf_Health")->Level(), 5);
    // The new default player has no tech records. The refresh must set the level back to 0, not
    // leave the earlier player's 5 in the model.
    Player::Create("Newcomer");
    rm.Player_GetAllTechData();
    EXPECT_EQ(rm.Player_GetTech("Tech_Inf_Health")->Level(), 0);
    EXPECT_EQ(rm.Player_GetAllTechData()[0].Level(), 0);
}

TEST_F(ResearchTest, KeysCacheAndBattleTechs) {
    ResearchManager rm;
    rm.Initialize();
    // For a general the class is replaced by None, so one tech serves generals of every class; a
    // troop keeps its class in the key. This is why the lookup for an infantry general below finds
    // Tech_Gen_Attack.
    EXPECT_EQ(ResearchManager::GenerateKey(CharType::General, CharClass::Cav, TechType::Attack), "General_None_Attack");
    EXPECT_EQ(ResearchManager::GenerateKey(CharType::Troop, CharClass::Inf, TechType::Health), "Troop_Inf_Health");
    EXPECT_EQ(rm.GetTechId(CharType::Troop, CharClass::Inf, TechType::Health), "Tech_Inf_Health2");  // the later wins
    EXPECT_EQ(rm.GetTechId(CharType::General, CharClass::Inf, TechType::Attack), "Tech_Gen_Attack");
    EXPECT_EQ(rm.GetTechId(CharType::Advisor, CharClass::None, TechType::Attack), "");

    // Cached models are told apart by id and level together: asking again for level 4 gives the
    // same pointer, level 5 another one. An unknown id gives null here and in Create.
    TechModel* cached = rm.GetOrCreate_Cache_TechModel("Tech_Gen_Attack", 4);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(rm.GetOrCreate_Cache_TechModel("Tech_Gen_Attack", 4), cached);
    EXPECT_NE(rm.GetOrCreate_Cache_TechModel("Tech_Gen_Attack", 5), cached);
    EXPECT_EQ(rm.GetOrCreate_Cache_TechModel("Nope", 4), nullptr);
    EXPECT_EQ(rm.Create("Nope", 1), nullptr);

    auto model = rm.Create("Tech_Gen_Attack", 4);
    // The character type, class and tech type are read from the parts of the id, while the value
    // is passed in: 1 + 4 * 0.05 = 1.2.
    TechData_Battle battle(model->Id(), model->Value());
    EXPECT_EQ(battle.GetCharType(), CharType::General);
    EXPECT_EQ(battle.Type(), TechType::Attack);
    EXPECT_FLOAT_EQ(battle.Value(), 1.2f);
    TechData_Battle eco("Tech_Eco_Troop", 1);
    EXPECT_EQ(eco.GetCharType(), CharType::Troop);
    EXPECT_EQ(eco.GetCharClass(), CharClass::None);
    EXPECT_EQ(eco.Type(), TechType::None);
    // This id has no third part to name a type, and the result is Health, not None as for the id
    // above.
    TechData_Battle shortId("Tech_Gen", 1);
    EXPECT_EQ(shortId.Type(), TechType::Health);

    int calls = 0;
    // Both calls run their callback before returning, and neither changes the tech's level.
    rm.StartResearch("Tech_Gen_Attack", [&] { ++calls; });
    rm.Boost("Slot.Research.1", "Diamond", [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rm.Player_GetTech("Tech_Gen_Attack")->Level(), 0);
}

TEST_F(ResearchTest, CostLevelsComeFromTheAssetName) {
    // The level is the last part of the asset's name; a part that is not a number gives 0.
    EXPECT_EQ(engine::Resources::Load<ResearchUpgradeAsset>("costs/Research.Level.2")->Level(), 2);
    EXPECT_EQ(engine::Resources::Load<ResearchUpgradeAsset>("costs/Research.Level.x")->Level(), 0);
}

}  // namespace
