// A game played in one process and continued in another: the first starts
// a new game, takes rewards, pays for a tech level and saves, then ends;
// the second reads the preferences file afresh and goes on from there.

#include <gtest/gtest.h>
#include <unistd.h>

#include "../support/DataFixture.h"
#include "data/records/CardProgressData.h"
#include "data/records/TechProgressData.h"

using datatest::DataFixture;

namespace {

const char* kNewGame =
    R"({"Profile.Default":{"Name":"","Gp":0,"Lvl":1,"Exp":0,"MaxAtkDeck":1,"gold":500,"diamond":50},)"
    R"("Card.Swordsman":{"Qty":8,"Lvl":1,"TrainLvl":0},)"
    R"("Army.Attack.1":{"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":1,"Qty":8,"TrainLvl":0},"Skr":null,)"
    R"("Cav":null,"Gen":null,"Adv":null}})";

// What the first process leaves in the preferences, byte for byte.
const char* kSaved = R"({"Profile.Default":{"Name":"","Gp":0,"Lvl":1,"Exp":7,"MaxAtkDeck":1,"gold":420,"diamond":55},)"
                     R"("Card.Swordsman":{"Qty":8,"Lvl":1,"TrainLvl":0},)"
                     R"("Army.Attack.1":{"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":1,"Qty":8,"TrainLvl":0},"Skr":null,)"
                     R"("Cav":null,"Gen":null,"Adv":null},"Card.Bowman":{"Qty":3,"Lvl":1,"TrainLvl":0},)"
                     R"("Tech_Inf_Health":{"Level":1}})";

struct SecondProcess : DataFixture {
    /// The first process: returns its exit code.
    int PlayFirstRun() {
        AddText("player_data", kNewGame);
        Player* p = Player::Create("DefaultPlayer");
        p->ResetData();
        if (!p->Profile()) return 2;
        p->ReceiveRewards({std::make_shared<RewardItemData>("Resource.Gold", 20),
                           std::make_shared<RewardItemData>("Resource.Diamond", 5),
                           std::make_shared<RewardItemData>("Card.Bowman", 3)});
        p->Profile()->AddExp(7);
        // A tech level as the upgrade buys it: gold paid, the record written, saved.
        if (!p->Profile()->SpendGold(100)) return 3;
        auto tech = std::make_shared<TechProgressData>();
        tech->Level = 1;
        p->Data().Set("Tech_Inf_Health", tech);
        if (!p->SaveGame()) return 4;
        return prefs->Save() ? 0 : 5;
    }
};

}  // namespace

TEST_F(SecondProcess, ContinuesWithTheSameStateInTheSameSaveFormat) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(::_exit(PlayFirstRun()), ::testing::ExitedWithCode(0), "");

    // This process never played: all it knows is the file.
    EXPECT_FALSE(engine::Application::Preferences().HasKey("DefaultPlayer"));
    OpenPrefs();
    EXPECT_EQ(engine::Application::Preferences().GetString("DefaultPlayer"), kSaved);

    Player* p = Player::Create("DefaultPlayer");
    p->LoadLocalSave();
    ASSERT_NE(p->Profile(), nullptr);
    EXPECT_EQ(p->Gold(), 420);
    EXPECT_EQ(p->Diamond(), 55);
    EXPECT_EQ(p->Profile()->Exp(), 7);
    ASSERT_NE(p->Data().Get<CardProgressData>("Card.Bowman"), nullptr);
    EXPECT_EQ(p->Data().Get<CardProgressData>("Card.Bowman")->Qty, 3);
    ASSERT_NE(p->Data().Get<TechProgressData>("Tech_Inf_Health"), nullptr);
    EXPECT_EQ(p->Data().Get<TechProgressData>("Tech_Inf_Health")->Level, 1);
    EXPECT_EQ(p->GetArmySetup("Army.Attack.1")->Inf->Qty, 8);

    // Going on: the next save holds the earlier state and the new change.
    ASSERT_TRUE(p->Profile()->SpendGold(20));
    ASSERT_TRUE(p->SaveGame());
    std::string again = engine::Application::Preferences().GetString("DefaultPlayer");
    std::string expected = kSaved;
    expected.replace(expected.find("\"gold\":420"), 10, "\"gold\":400");
    EXPECT_EQ(again, expected);
}
